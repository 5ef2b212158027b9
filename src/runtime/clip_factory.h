#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/clip.h"

namespace beltsim {

// Makes the clips of one stage, each of the class that is bound to its symbol.
class ClipFactory {
 public:
  explicit ClipFactory(Stage& stage) : stage_(stage) {}

  // Symbols of this name, and those that ask for it, become a T made from these arguments. The arguments are
  // copied; pass std::ref() to share one.
  template <typename T, typename... Arguments>
  void bind(std::string_view className, const Arguments&... arguments) {
    makers_[std::string(className)] = [arguments...] { return std::make_unique<T>(arguments...); };
  }

  // Throws std::runtime_error when the symbol asks for a class that is not bound.
  std::shared_ptr<Clip> make(const Symbol& symbol) const;

 private:
  Stage& stage_;
  std::map<std::string, std::function<std::unique_ptr<Clip>()>> makers_;
};

}  // namespace beltsim
