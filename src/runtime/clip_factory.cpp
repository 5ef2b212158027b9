/*
 * Looks up the maker for a symbol and ties the new clip to its stage and symbol.
 */
#include "runtime/clip_factory.h"

#include <stdexcept>

namespace beltsim {

std::shared_ptr<Clip> ClipFactory::make(const Symbol& symbol) const {
  const bool asksForClass = !symbol.className.empty();
  // A symbol without a class name is tried by its own name, and becomes a plain Clip when nothing
  // is bound.
  const auto maker = makers_.find(asksForClass ? symbol.className : symbol.name);
  if (maker == makers_.end() && asksForClass) {
    throw std::runtime_error("no class is bound as " + symbol.className);
  }
  std::shared_ptr<Clip> clip = maker == makers_.end() ? std::make_shared<Clip>() : maker->second();
  clip->stage_ = &stage_;
  clip->symbol_ = &symbol;
  return clip;
}

}  // namespace beltsim
