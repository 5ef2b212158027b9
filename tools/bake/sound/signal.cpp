/*
 * Basic work on sample vectors: measuring, scaling, mixing, cutting and resampling. All but peakOf
 * and resampled change the signal they are given, and several change its length. Levels are plain
 * factors here, and times become sample counts through samplesIn.
 */
#include "bake/sound/signal.h"

#include <soxr.h>

#include <algorithm>
#include <stdexcept>

namespace beltsim::studio {

float peakOf(const Signal& signal) {
  float peak = 0;
  for (const float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

void amplify(Signal& signal, double gain) {
  for (float& sample : signal) sample *= static_cast<float>(gain);
}

void normalise(Signal& signal) {
  // Without the test, silence would be divided by zero.
  if (const float peak = peakOf(signal); peak > 0) amplify(signal, 1 / peak);
}

void mixInto(Signal& mix, const Signal& part, double at, double gain) {
  const std::size_t start = samplesIn(at);
  // Samples added by resize are zero, so a part that starts beyond the end leaves silence in
  // between. `at` must not be negative, as the count is unsigned.
  mix.resize(std::max(mix.size(), start + part.size()));
  for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * static_cast<float>(gain);
}

void fadeOutBy(Signal& signal, double seconds, double fade) {
  signal.resize(std::min(signal.size(), samplesIn(seconds)));
  const std::size_t length = std::min(signal.size(), samplesIn(fade));
  // Goes backwards from the last sample, which becomes 0; with a fade of four samples the factors
  // before it are 1/4, 2/4 and 3/4.
  for (std::size_t i = 0; i < length; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / length;
}

void trim(Signal& signal, double depth) {
  const double floor = peakOf(signal) * fromDecibels(-depth);
  const auto isHeard = [floor](float sample) { return std::abs(sample) > floor; };
  // base() points just past the last heard sample. In silence nothing is above the floor of 0, so
  // everything is erased.
  signal.erase(std::ranges::find_if(signal.rbegin(), signal.rend(), isHeard).base(), signal.end());
  signal.erase(signal.begin(), std::ranges::find_if(signal, isHeard));
}

void wrapRound(Signal& signal, std::size_t samples) {
  // A tail may go round more than once: with 4 samples kept out of 10, samples 4 and 8 both land
  // on 0. A shorter signal is filled up with silence.
  for (std::size_t i = samples; i < signal.size(); ++i) signal[i % samples] += signal[i];
  signal.resize(samples);
}

Signal resampled(const Signal& signal, int from, int to) {
  // Multiplies before dividing, so only the final count is rounded down: 1000 samples from 16000
  // to 48000 Hz give 3000.
  Signal out(signal.size() * to / from);
  const soxr_error_t error = soxr_oneshot(from, to, 1, signal.data(), signal.size(), nullptr, out.data(),
                                          out.size(), nullptr, nullptr, nullptr, nullptr);
  if (error != nullptr) throw std::runtime_error(error);
  return out;
}

}  // namespace beltsim::studio
