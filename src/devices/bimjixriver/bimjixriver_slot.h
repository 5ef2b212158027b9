#pragma once

#include <utility>

#include "runtime/clip.h"

namespace beltsim {

// Either slot of the scanning belt. It tells the belt when a card has gone all the way in.
class BimjixriverSlot : public Clip {
 public:
  void onPushedIn(Handler handler) { atFrame(kEndOfPush, std::move(handler)); }

 private:
  static constexpr int kEndOfPush = 17;
};

}  // namespace beltsim
