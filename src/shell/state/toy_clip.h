#pragma once

#include <string_view>

#include "runtime/clip.h"
#include "shell/state/labels.h"
#include "shell/state/shell.h"

namespace beltsim {

// A clip that takes part in the game: it shares the state record and can reach the shell.
class ToyClip : public Clip {
 public:
  explicit ToyClip(Shell& shell) : shell_(shell) {}

 protected:
  Shell& shell() const { return shell_; }
  KorweirMember& member() const { return shell_.korweirMember(); }
  CardRules& cardRules() const { return shell_.cardRules(); }

  // A new handle of the sound with this key.
  SoundHandle sound(std::string_view key) const { return shell_.commonSoundNeo(key); }

  // Plays a child from "active", or brings it to rest on "none".
  void activate(std::string_view path) const { child(path).gotoAndPlay(label::kActive); }
  void rest(std::string_view path) const { child(path).gotoAndStop(label::kNone); }

 private:
  Shell& shell_;
};

}  // namespace beltsim
