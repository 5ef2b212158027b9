#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "runtime/assets.h"

namespace beltsim::studio {

// Mono audio at kSampleRate; full scale is 1.
using Signal = std::vector<float>;

inline constexpr double kTurn = 2 * std::numbers::pi;

inline std::size_t samplesIn(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}
inline double secondsIn(const Signal& signal) { return static_cast<double>(signal.size()) / kSampleRate; }
inline double fromDecibels(double decibels) { return std::pow(10, decibels / 20); }
inline double fromSemitones(double semitones) { return std::exp2(semitones / 12); }

float peakOf(const Signal& signal);
void amplify(Signal& signal, double gain);

// Scales the signal to a peak of 1. Silence stays silence.
void normalise(Signal& signal);

// Adds `part` from the second `at` on, and lengthens `mix` where needed.
void mixInto(Signal& mix, const Signal& part, double at = 0, double gain = 1);

// Ends the signal at `seconds` at the latest, fading out over its last `fade` seconds.
void fadeOutBy(Signal& signal, double seconds, double fade);

// Cuts off what lies `depth` decibels under the peak at either end.
void trim(Signal& signal, double depth);

// The same sound at another rate: `from` and `to` are sample rates in hertz. Throws when it cannot be
// resampled.
Signal resampled(const Signal& signal, int from, int to);

// Folds all that rings on past `samples` back onto the beginning, as it would sound in a repeat.
void wrapRound(Signal& signal, std::size_t samples);

}  // namespace beltsim::studio
