#pragma once

#include <string>
#include <vector>

#include "bake/sound/dice.h"
#include "bake/sound/row.h"
#include "bake/sound/signal.h"

namespace beltsim::studio {

// A noise that a mechanism makes, or a charge or an impact: a stack of layers, each one wave with a
// sweep and an envelope, perhaps struck several times.
class Effect {
 public:
  enum class Wave { kNoise, kRumble, kSine, kSquare, kSaw, kMetal };

  struct Layer {
    Wave wave;
    double at, length, fromHertz, toHertz, q, gain, swell, flutter;
    int times;
    double every, step;
  };

  explicit Effect(const Row& row);

  // The effect at a peak of 1, `semitones` above its written pitch.
  Signal render(double semitones, Dice& dice) const;

  const std::string& source() const { return source_; }

 private:
  std::vector<Layer> layers_;
  double drive_;
  double room_;
  std::string source_;
};

}  // namespace beltsim::studio
