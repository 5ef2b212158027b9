#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "runtime/clip.h"

namespace beltsim {

// The card buttons of one menu page, in centred rows and as large as their number allows, each with its
// card's name under it. Each button's instance name is its card's name.
class CardGrid : public Clip {
 public:
  using PickHandler = std::function<void(std::string_view name)>;

  void deal(std::span<const std::string_view> names, const PickHandler& onPick);

 private:
  Clip& addCard(std::string_view name, float scale, const PickHandler& onPick);
};

}  // namespace beltsim
