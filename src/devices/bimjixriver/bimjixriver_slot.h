#pragma once

#include <string_view>

#include "runtime/clip.h"

namespace beltsim {

// Either slot of the scanning belt. It tells the belt when a card has gone all the way in.
class BimjixriverSlot : public Clip {
 public:
  void onPushedIn(const Handler& handler) { atCue(kPushedIn, handler); }

 private:
  static constexpr std::string_view kPushedIn = "pushedIn";
};

}  // namespace beltsim
