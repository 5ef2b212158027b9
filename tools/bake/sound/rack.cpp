/*
 * Reworks whole signals in place, sample by sample. The units share no state: each call starts its
 * filters and level followers afresh, so a sound has to be passed whole and not in chunks.
 * Compress and overdrive first bring the peak to 1, so their settings count from the peak, while
 * limit takes the level as it finds it. Echo and reverberation lengthen the signal before they
 * fill the tail.
 */
#include "bake/sound/rack.h"

#include <algorithm>
#include <array>

#include "bake/sound/filter.h"

namespace beltsim::studio {
namespace {

// About 1/√2, the Q at which a second-order filter has no hump at its corner.
constexpr double kFlatQ = 0.707;

// The share of the way that a follower with this time constant goes in one sample.
double rateOf(double seconds) { return 1 - std::exp(-1 / (seconds * kSampleRate)); }

// A feedback delay whose repeats grow duller, as they do between walls. Returns the repeats alone.
Signal repeatsOf(const Signal& signal, std::size_t delay, float feedback) {
  // The share of the way to the new value in each sample. A repeat passes this smoothing again on
  // every round, so it loses more treble each time.
  constexpr float kBrightness = 0.55F;
  // Keeps the dying tail away from denormal floats, which are slow to reckon with on many
  // processors. It is far too small to hear.
  constexpr float kAboveDenormals = 1e-18F;
  Signal repeats(signal.size());
  float dulled = 0;
  for (std::size_t i = delay; i < signal.size(); ++i) {
    dulled += (signal[i - delay] + repeats[i - delay] * feedback + kAboveDenormals - dulled) * kBrightness;
    repeats[i] = dulled;
  }
  return repeats;
}

void diffuse(Signal& signal, std::size_t delay) {
  constexpr float kGain = 0.6F;
  // The loop needs the input from `delay` samples ago, which the output has overwritten by then.
  // With the output fed back as well this is an all-pass: a click of 1 becomes -0.6, then 0.64,
  // then 0.384, smeared in time but with its spectrum kept level.
  const Signal input = signal;
  amplify(signal, -kGain);
  for (std::size_t i = delay; i < signal.size(); ++i) {
    signal[i] += input[i - delay] + kGain * signal[i - delay];
  }
}

}  // namespace

void cutBelow(Signal& signal, double hertz) {
  Filter filter(hertz, kFlatQ);
  for (float& sample : signal) sample = filter.step(sample).high;
}

void cutAbove(Signal& signal, double hertz) {
  Filter filter(hertz, kFlatQ);
  for (float& sample : signal) sample = filter.step(sample).low;
}

void boost(Signal& signal, double hertz, double decibels) {
  Filter filter(hertz, kFlatQ);
  // The band is added on top of the untouched signal, so 0 dB changes nothing, +6 dB adds 0.995 of
  // it and -6 dB takes away 0.499 of it.
  const double extra = fromDecibels(decibels) - 1;
  for (float& sample : signal) sample += extra * filter.step(sample).middle;
}

void compress(Signal& signal) {
  constexpr double kThreshold = 0.1;
  const double attack = rateOf(0.002);
  const double release = rateOf(0.05);
  normalise(signal);
  double level = 0;
  for (float& sample : signal) {
    // Follows the level quickly upwards, in 2 ms, and slowly downwards, in 50 ms, so that the gain
    // does not flutter within a wave.
    level += (std::abs(sample) - level) * (std::abs(sample) > level ? attack : release);
    // The square root halves the decibels above the threshold: a level of 0.4 gives a gain of 0.5
    // and comes out at 0.2.
    if (level > kThreshold) sample *= std::sqrt(kThreshold / level);
  }
}

void overdrive(Signal& signal, double drive) {
  normalise(signal);
  // The result stays within 1 for any drive. At a drive of 5 a sample of 0.1 rises to 0.447 while
  // a full one comes to 0.98, so quiet parts gain most.
  for (float& sample : signal) sample = drive * sample / std::sqrt(1 + drive * drive * sample * sample);
}

void ringModulate(Signal& signal, double hertz, double wet) {
  if (wet == 0) return;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    signal[i] *= 1 - wet + wet * std::sin(kTurn * hertz * i / kSampleRate);
  }
}

void thicken(Signal& signal, double wet) {
  struct Take {
    double delay, waver, hertz;
  };
  constexpr std::array kTakes{Take{0.014, 0.0016, 0.9}, Take{0.023, 0.0012, 1.4}};
  if (wet == 0) return;
  // Both takes read the dry sound; reading `signal` would copy the first take into the second.
  const Signal dry = signal;
  for (const Take& take : kTakes) {
    for (std::size_t i = 0; i < dry.size(); ++i) {
      const double late = take.delay + take.waver * std::sin(kTurn * take.hertz * i / kSampleRate);
      const double place = i - late * kSampleRate;
      // The copy has not begun yet. Further on, `whole + 1` stays inside the signal, because a
      // take is late by 12.4 ms at the least.
      if (place < 0) continue;
      const auto whole = static_cast<std::size_t>(place);
      // Blends the two neighbours: place 100.25 takes three quarters of sample 100 and one quarter
      // of sample 101.
      signal[i] += wet * (dry[whole] + (dry[whole + 1] - dry[whole]) * (place - whole));
    }
  }
}

void echo(Signal& signal, double delay, double wet) {
  constexpr int kHeardRepeats = 4;
  if (wet == 0) return;
  // Makes room first, as repeatsOf returns no more samples than it is given. Before dulling, the
  // four repeats stand at 1, 0.35, 0.12 and 0.04 of the first.
  signal.resize(signal.size() + samplesIn(delay * kHeardRepeats));
  mixInto(signal, repeatsOf(signal, samplesIn(delay), 0.35F), 0, wet);
}

void reverberate(Signal& signal, double wet) {
  // Lengths in samples. They are different primes, so the repeats of two walls seldom fall
  // together and ring as one pitch.
  constexpr std::array<std::size_t, 6> kWalls{1213, 1427, 1601, 1867, 2053, 2311};
  constexpr std::array<std::size_t, 3> kDiffusers{601, 353, 127};
  constexpr double kDecaySeconds = 0.9;
  if (wet == 0) return;
  signal.resize(signal.size() + samplesIn(kDecaySeconds));
  Signal room;
  for (const std::size_t wall : kWalls) {
    // A longer wall comes round less often and so loses more on each round; thus all of them fall
    // by 60 dB in the same 0.9 s.
    mixInto(room, repeatsOf(signal, wall, fromDecibels(-60 * (wall / kDecaySeconds) / kSampleRate)));
  }
  for (const std::size_t diffuser : kDiffusers) diffuse(room, diffuser);
  cutBelow(room, 250);
  mixInto(signal, room, 0, wet / 4);
}

void duck(Signal& signal, double from, double to, double decibels) {
  constexpr double kDownSeconds = 0.06;
  constexpr double kUpSeconds = 0.12;
  // A wide band round 2 kHz, from about one kilohertz to four, where the consonants are told apart, is
  // all but taken out, so that the music left under the words does not blur them.
  constexpr double kSpeechBandCut = 0.85;
  constexpr double kSpeechBandQ = 0.4;
  const double drop = 1 - fromDecibels(-decibels);
  Filter speechBand(2000, kSpeechBandQ);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    // Full depth is reached at `from` itself, not after it. From 1 s to 2 s, the depth is 0 at
    // 0.94, a half at 0.97, 1 between the two times, a half at 2.06 and 0 again at 2.12.
    const double depth =
        std::clamp(1 + std::min((time - from) / kDownSeconds, (to - time) / kUpSeconds), 0.0, 1.0);
    // The filter steps through all samples, even at depth 0, so that its state is already settled
    // when the ducking begins.
    signal[i] = (signal[i] - depth * kSpeechBandCut * speechBand.step(signal[i]).middle) * (1 - depth * drop);
  }
}

void limit(Signal& signal, double ceiling) {
  const double attack = rateOf(0.001);
  const double release = rateOf(0.012);
  // The share to take away from each sample: a sample of 1 under a ceiling of 0.5 needs 0.5. This
  // pass lets each cut fade out after its peak.
  std::vector<double> cut(signal.size());
  double held = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double needed = std::abs(signal[i]) > ceiling ? 1 - ceiling / std::abs(signal[i]) : 0;
    cut[i] = held = std::max(needed, held * (1 - release));
  }
  held = 0;
  // Running backwards turns the fade into a run-up before the peak. The cut never drops under the
  // one from the first pass, so each peak still meets the ceiling. Testing before the decrement
  // also lets an empty signal through.
  for (std::size_t i = signal.size(); i-- > 0;) {
    held = std::max(cut[i], held * (1 - attack));
    signal[i] *= 1 - held;
  }
}

}  // namespace beltsim::studio
