#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets.h"

namespace beltsim {

// The first pass over a sheet of clip tables: it drops comments, keeps each `define`, pastes it at each
// `use`, and hands on the words of every line that is left. A copy knows the definitions read so far.
class SheetExpander {
 public:
  using Words = std::span<const std::string_view>;
  // Given the number of the sheet's line that the words come from: for a pasted body, that of its `use`.
  using LineHandler = std::function<void(Words, int number)>;

  // An error, its own or the handler's, is thrown on with the sheet's name and the line's number.
  void expand(const ClipSheet& sheet, const LineHandler& handler);

 private:
  struct Definition {
    std::vector<std::string_view> parameters;
    std::vector<std::string_view> body;

    std::string substitute(std::string_view line, Words arguments) const;
  };

  Definition& define(Words words);
  void emit(Words words, int number, const LineHandler& handler, int nesting) const;

  std::map<std::string_view, Definition> definitions_;
};

}  // namespace beltsim
