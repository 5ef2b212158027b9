#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/sound_handle.h"
#include "runtime/sound_player.h"

namespace beltsim {

// Sounds in a row, each starting when the one before it ends:
//
//     play(pushSound_).then(slot.activeSound).thenDo([this] { lightUp(); }).thenLoop(idleSound_);
//
// A null sound ends the chain at that step. Stopping all sounds ends every chain but the one whose step
// asked for the stop. Until it ends a chain keeps its owners alive, so its steps may use them freely.
class SoundChain {
 public:
  using Owners = std::vector<std::shared_ptr<const void>>;

  SoundChain(SoundPlayer& player, Owners owners);

  SoundChain then(SoundHandle sound);
  // For a sound that is chosen only when its turn comes.
  SoundChain then(std::function<SoundHandle()> choose);
  // Runs an action and goes straight on to the next step.
  SoundChain thenDo(std::function<void()> action);
  // A loop is the last step.
  void thenLoop(SoundHandle sound, int repeats = kEndlessRepeats);
  void thenLoop(std::function<SoundHandle()> choose, int repeats = kEndlessRepeats);

 private:
  class Steps;
  std::shared_ptr<Steps> steps_;
};

}  // namespace beltsim
