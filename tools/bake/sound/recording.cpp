#include "bake/sound/recording.h"

#include <algorithm>
#include <cstdlib>
#include <span>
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
  double ceiling;           // dBFS
  double onsetCeiling = 0;  // dBFS, for the first kOnsetSeconds
};

// A belt often starts several sounds at the same instant over its loop, and each opens on a hit, so the
// first moments of a sound that speaks are held lowest. Three of those over a loop stay under full scale,
// and the mixer's limiter is left for the rare pile-up. A click is so short that it needs higher peaks
// to be as loud as a voice.
constexpr double kOnsetSeconds = 0.05;

Target targetOf(SoundKind kind) {
  if (kind == SoundKind::kLoop) return {-24, -11};
  if (kind == SoundKind::kMechanism) return {-18, -5.5};
  return {-18, -7, -14.5};
}

// Limiting takes some loudness away, so the two are repeated until the loudness holds.
void master(Signal& signal, Target target) {
  constexpr int kMostPasses = 12;
  constexpr double kClose = 0.1;  // LU
  for (int pass = 0; pass < kMostPasses; ++pass) {
    setLoudness(signal, target.loudness);
    limit(signal, fromDecibels(target.ceiling), fromDecibels(target.onsetCeiling), kOnsetSeconds);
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

double peakDecibels(const Signal& signal, std::size_t from, std::size_t to) {
  const auto part = std::span(signal).subspan(std::min(from, signal.size()));
  return 20 * std::log10(peakOf(Signal(part.begin(), part.begin() + std::min(part.size(), to - from))));
}

// Lowers each ceiling by as far as the decoded samples pass it. Returns whether any was passed.
bool lowerPassedCeilings(const Signal& decoded, Target heard, Target& target) {
  constexpr double kMargin = 0.1;  // dB
  const std::size_t onset = samplesIn(kOnsetSeconds);
  const double onsetOver = peakDecibels(decoded, 0, onset) - std::min(heard.ceiling, heard.onsetCeiling);
  const double restOver = peakDecibels(decoded, onset, decoded.size()) - heard.ceiling;
  if (onsetOver > kMargin) target.onsetCeiling = std::min(target.ceiling, target.onsetCeiling) - onsetOver;
  if (restOver > kMargin) target.ceiling -= restOver;
  return onsetOver > kMargin || restOver > kMargin;
}

}  // namespace

// The codec lifts some peaks over the limiter's ceiling; a sound whose decoded peaks pass it is mastered
// again under ceilings lowered by as much.
Recording record(const Recipe& recipe, Band& band) {
  constexpr int kTries = 3;
  const bool isLoop = recipe.kind == SoundKind::kLoop;
  const Signal arranged = arrange(recipe, band);
  Target target = targetOf(recipe.kind);
  Recording recording;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    Signal signal = mastered(arranged, recipe.kind, target);
    amplify(signal, fromDecibels(recipe.level));
    if (!(loudnessOf(signal) > kSilentBelow)) throw std::runtime_error("the result is silent");
    recording = {encodeOpus(signal, isLoop), static_cast<std::uint32_t>(signal.size())};
    Signal decoded = decodeOpus(recording.opus);
    if (truePeakOf(decoded) > kClippedAbove) throw std::runtime_error("the result is clipped");
    amplify(decoded, fromDecibels(-recipe.level));  // the ceilings hold for the usual level
    if (!lowerPassedCeilings(decoded, targetOf(recipe.kind), target)) break;
  }
  return recording;
}

}  // namespace beltsim::studio
