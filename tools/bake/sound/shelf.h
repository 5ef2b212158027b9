#pragma once

#include <map>
#include <string>

#include "bake/sound/row.h"

namespace beltsim::studio {

// The named things of one sort: the voices, the instruments, the effects. A name that is given twice
// or is unknown is refused at the row that says it.
template <typename Thing>
class Shelf {
 public:
  explicit Shelf(std::string sort) : sort_(std::move(sort)) {}

  void add(const Row& row, const std::string& name, Thing thing) {
    const auto [entry, isNew] = entries_.try_emplace(name, Entry{std::move(thing), row.place()});
    if (!isNew) row.refuse(sort_ + " " + name + " is given twice, first at " + entry->second.place);
  }

  const Thing* find(const std::string& name) const {
    const auto entry = entries_.find(name);
    return entry != entries_.end() ? &entry->second.thing : nullptr;
  }

  const Thing& get(const Row& row, const std::string& name) const {
    const Thing* thing = find(name);
    if (thing == nullptr) {
      row.refuse(name.empty() ? "no " + sort_ + " is named" : "unknown " + sort_ + " " + name);
    }
    return *thing;
  }

 private:
  struct Entry {
    Thing thing;
    std::string place;
  };

  std::string sort_;
  std::map<std::string, Entry> entries_;
};

// The entry of a constant table whose `name` is the given one.
const auto& entryNamed(const auto& table, const std::string& name, const Row& row, const std::string& sort) {
  for (const auto& entry : table) {
    if (entry.name == name) return entry;
  }
  row.refuse("unknown " + sort + " " + name);
}

}  // namespace beltsim::studio
