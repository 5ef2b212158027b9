#include "bake/sound/recording.h"

#include <cstdlib>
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
  double loudness;  // LUFS
  double ceiling;   // dBFS, that the limiter holds
  double heard;     // dBTP, the most that the decoded sound may reach
};

// A spoken sound's ceiling only tames the rare peak that stands far out of it, and holds alike over its
// whole length, so that it opens as it was arranged, on its first beat. Room for several sounds at once
// is the mixer's to make. A click is so short that it needs higher peaks to be as loud as a voice.
Target targetOf(SoundKind kind) {
  if (kind == SoundKind::kLoop) return {-24, -11, -10.5};
  if (kind == SoundKind::kMechanism) return {-18, -5.5, -5};
  return {-18, -2.5, -1.5};
}

// Limiting takes some loudness away, so the two are repeated until the loudness holds.
void master(Signal& signal, Target target) {
  constexpr int kMostPasses = 12;
  constexpr double kClose = 0.1;  // LU
  for (int pass = 0; pass < kMostPasses; ++pass) {
    setLoudness(signal, target.loudness);
    limit(signal, fromDecibels(target.ceiling));
    if (std::abs(loudnessOf(signal) - target.loudness) < kClose) return;
  }
}

// The middle one of three repeats has been mastered with the right neighbours on both sides.
void masterLoop(Signal& signal, Target target) {
  Signal repeats;
  for (int i = 0; i < 3; ++i) repeats.insert(repeats.end(), signal.begin(), signal.end());
  master(repeats, target);
  signal.assign(repeats.begin() + signal.size(), repeats.end() - signal.size());
}

Signal mastered(const Signal& arranged, SoundKind kind, Target target) {
  Signal signal = arranged;
  if (kind == SoundKind::kLoop) {
    masterLoop(signal, target);
  } else {
    master(signal, target);
  }
  return signal;
}

// Lowers the limiter's ceiling by as far as the decoded sound's true peak passes the most that may be
// heard, at the usual level. Returns whether it passed it.
bool lowerPassedCeiling(double truePeak, double level, Target& target) {
  constexpr double kMargin = 0.1;  // dB
  const double over = truePeak - level - target.heard;
  if (over > 0) target.ceiling -= over + kMargin;
  return over > 0;
}

}  // namespace

// The codec and the steps between samples lift some peaks over the limiter's ceiling; a sound whose
// decoded peaks pass what may be heard is mastered again under a ceiling lowered by as much.
Recording record(const Recipe& recipe, Band& band) {
  constexpr int kTries = 3;
  const bool isLoop = recipe.kind == SoundKind::kLoop;
  const Signal arranged = arrange(recipe, band);
  Target target = targetOf(recipe.kind);
  Recording recording;
  double truePeak = 0;  // dBTP, decoded
  for (int attempt = 0; attempt < kTries; ++attempt) {
    Signal signal = mastered(arranged, recipe.kind, target);
    amplify(signal, fromDecibels(recipe.level));
    if (!(loudnessOf(signal) > kSilentBelow)) throw std::runtime_error("the result is silent");
    recording = {encodeOpus(signal, isLoop), static_cast<std::uint32_t>(signal.size())};
    truePeak = truePeakOf(decodeOpus(recording.opus));
    if (!lowerPassedCeiling(truePeak, recipe.level, target)) break;
  }
  if (truePeak > kClippedAbove) throw std::runtime_error("the result is clipped");
  return recording;
}

}  // namespace beltsim::studio
