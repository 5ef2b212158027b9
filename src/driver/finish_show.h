#pragma once

#include <string_view>

#include "runtime/clip.h"

namespace beltsim {

// The main belt's finisher as the stage shows it: power gathers, the move is made, and the blow lands on the
// closing hit. It has a label for each way a finisher is fired, and goes back to "none" once the voices have
// ended or been stopped and its lights have faded. Each blow shakes the scenery behind the belt: the hall,
// its light, the coat of arms and the show itself, each on top of its own motions. The belt, the weapon and
// the bars stand still, so that no control moves under a finger.
class FinishShow : public Clip {
 public:
  void play(std::string_view look);
  bool isRunning() const { return framesLeft_ > 0; }

 private:
  void setUp() override;
  void showState();
  bool isStriking() const;
  void shake();

  int stopsAtStart_ = 0;
  int framesLeft_ = 0;
  bool wasStriking_ = false;
  int shakeFrame_ = -1;
};

}  // namespace beltsim
