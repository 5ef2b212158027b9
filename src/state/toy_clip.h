#pragma once

#include <string_view>

#include "runtime/clip.h"
#include "state/labels.h"
#include "state/shell.h"

namespace beltsim {

// A clip that takes part in the game: it shares the state record and can reach the shell.
//
// Handlers change the state and start sounds and moves. What merely mirrors the state, such as lamps and the
// hint that points to the next tap, is derived anew on every frame in a showState(), so it cannot go stale.
class ToyClip : public Clip {
 public:
  explicit ToyClip(Shell& shell) : shell_(shell) {}

 protected:
  Shell& shell() const { return shell_; }
  KorweirMember& member() const { return shell_.korweirMember(); }
  CardRules& cardRules() const { return shell_.cardRules(); }

  void lightStage(StageLight light) const { shell_.lightStage(light); }

  // What the screen places at a path, such as its weapon area: found from the screen, so that it does not
  // matter how deep the art puts the clip that asks.
  template <typename T = Clip>
  T& onScreen(std::string_view path) const {
    return shell_.screen().child<T>(path);
  }

  // A new handle of the sound with this key.
  SoundHandle sound(std::string_view key) const { return shell_.commonSoundNeo(key); }

  // Plays a child from "active", or brings it to rest on "none".
  void activate(std::string_view path) const { child(path).gotoAndPlay(label::kActive); }
  void rest(std::string_view path) const { child(path).gotoAndStop(label::kNone); }
  void setActive(std::string_view path, bool isActive) const {
    if (isActive) return activate(path);
    rest(path);
  }

 private:
  Shell& shell_;
};

}  // namespace beltsim
