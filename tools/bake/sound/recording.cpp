#include "bake/sound/recording.h"

#include <stdexcept>

#include "bake/sound/arranger.h"
#include "bake/sound/meter.h"
#include "bake/sound/opus.h"
#include "bake/sound/rack.h"

namespace beltsim::studio {
namespace {

constexpr double kSilentBelow = -50;  // LUFS
constexpr double kClippedAbove = -1;  // dBTP

struct Target {
  double loudness;
  double ceiling;
};

// The ceilings leave room for the codec's overshoot and for several sounds at once. A click is so short
// that it needs higher peaks to be as loud as a voice.
Target targetOf(SoundKind kind) {
  if (kind == SoundKind::kLoop) return {-24, -11};
  return {-18, kind == SoundKind::kMechanism ? -5.5 : -7.5};
}

// Limiting takes some loudness away, so the two are repeated.
void master(Signal& signal, Target target) {
  constexpr int kPasses = 3;
  for (int pass = 0; pass < kPasses; ++pass) {
    setLoudness(signal, target.loudness);
    limit(signal, fromDecibels(target.ceiling));
  }
}

// The middle one of three repeats has been mastered with the right neighbours on both sides.
void masterLoop(Signal& signal, Target target) {
  Signal repeats;
  for (int i = 0; i < 3; ++i) repeats.insert(repeats.end(), signal.begin(), signal.end());
  master(repeats, target);
  signal.assign(repeats.begin() + signal.size(), repeats.end() - signal.size());
}

}  // namespace

Recording record(const Recipe& recipe, Band& band) {
  const bool isLoop = recipe.kind == SoundKind::kLoop;
  Signal signal = arrange(recipe, band);
  if (isLoop) {
    masterLoop(signal, targetOf(recipe.kind));
  } else {
    master(signal, targetOf(recipe.kind));
  }
  amplify(signal, fromDecibels(recipe.level));
  if (!(loudnessOf(signal) > kSilentBelow)) throw std::runtime_error("the result is silent");

  Recording recording{encodeOpus(signal, isLoop), static_cast<std::uint32_t>(signal.size())};
  if (truePeakOf(decodeOpus(recording.opus)) > kClippedAbove) {
    throw std::runtime_error("the result is clipped");
  }
  return recording;
}

}  // namespace beltsim::studio
