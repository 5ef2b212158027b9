#include "bake/sound/meter.h"

#include <ebur128.h>

#include <algorithm>

#include "runtime/owned.h"

namespace beltsim::studio {
namespace {

void destroy(ebur128_state* meter) { ebur128_destroy(&meter); }
using Meter = Owned<ebur128_state, destroy>;

Meter measure(Signal signal, int mode) {
  signal.resize(std::max(signal.size(), samplesIn(0.4)));
  Meter meter(ebur128_init(1, kSampleRate, mode));
  ebur128_add_frames_float(meter.get(), signal.data(), signal.size());
  return meter;
}

}  // namespace

double loudnessOf(const Signal& signal) {
  double lufs = 0;
  ebur128_loudness_global(measure(signal, EBUR128_MODE_I).get(), &lufs);
  return lufs;
}

double truePeakOf(const Signal& signal) {
  double peak = 0;
  ebur128_true_peak(measure(signal, EBUR128_MODE_TRUE_PEAK).get(), 0, &peak);
  return 20 * std::log10(peak);
}

void setLoudness(Signal& signal, double lufs) {
  if (const double now = loudnessOf(signal); std::isfinite(now)) amplify(signal, fromDecibels(lufs - now));
}

}  // namespace beltsim::studio
