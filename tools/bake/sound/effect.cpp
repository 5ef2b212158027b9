#include "bake/sound/effect.h"

#include <algorithm>
#include <array>

#include "bake/sound/filter.h"
#include "bake/sound/rack.h"
#include "bake/sound/shelf.h"

namespace beltsim::studio {
namespace {

using Wave = Effect::Wave;

struct NamedWave {
  std::string_view name;
  Wave wave;
};
constexpr NamedWave kWaves[] = {{"noise", Wave::kNoise}, {"rumble", Wave::kRumble},
                                {"sine", Wave::kSine},   {"square", Wave::kSquare},
                                {"saw", Wave::kSaw},     {"metal", Wave::kMetal}};

constexpr double kLowestHertz = 20;
constexpr double kHighestHertz = 16000;

Effect::Layer readLayer(const Row& row) {
  const std::vector<std::string> sweep = splitCopies(row.word(2), ">");
  if (sweep.empty()) row.refuse("the frequency is missing");
  return {.wave = entryNamed(kWaves, row.word(0), row, "wave").wave,
          .at = row.number("at", 0, 0, 3),
          .length = row.toNumber(row.word(1), 0.002, 3),
          .fromHertz = row.toNumber(sweep.front(), kLowestHertz, kHighestHertz),
          .toHertz = row.toNumber(sweep.back(), kLowestHertz, kHighestHertz),
          .q = row.number("q", 1, 0.3, 30),
          .gain = row.number("gain", 1, 0, 4),
          .swell = row.number("swell", 0, 0, 0.99),
          .flutter = row.number("flutter", 0, 0, 200),
          .times = static_cast<int>(row.number("times", 1, 1, 64)),
          .every = row.number("every", 0.05, 0.002, 1),
          .step = row.number("step", 0, -12, 12)};
}

// Rounds off the jump of a saw or a square wave, which would otherwise alias.
double softEdge(double phase, double stride) {
  if (phase < stride) return -std::pow(1 - phase / stride, 2);
  return phase > 1 - stride ? std::pow(1 - (1 - phase) / stride, 2) : 0;
}

double saw(double turns, double stride) {
  const double phase = turns - std::floor(turns);
  return 2 * phase - 1 - softEdge(phase, stride);
}

// The modes of a struck bar; the higher ones die first.
double metal(double turns, double stride, double progress) {
  constexpr std::array kModes{1.0, 1.48, 2.76, 4.07, 5.4};
  double sum = 0;
  double strength = 1;
  for (const double mode : kModes) {
    if (mode * stride < 0.45) sum += strength * std::sin(kTurn * turns * mode);
    strength *= 0.8 * (1 - progress / 2);
  }
  return sum;
}

// Swells for the layer's share of the time, from a level that is already heard, then dies away.
double envelope(const Effect::Layer& layer, double progress) {
  if (progress < layer.swell) return 0.15 + 0.85 * std::pow(progress / layer.swell, 2);
  const double left = (1 - progress) / (1 - layer.swell);
  return left * left * std::sqrt(left);
}

Signal strike(const Effect::Layer& layer, double transposition, Dice& dice) {
  constexpr double kOnsetSamples = 16;
  Signal signal(samplesIn(layer.length));
  const double glide = std::pow(layer.toHertz / layer.fromHertz, 1.0 / signal.size());
  double sweep = layer.fromHertz * transposition;
  double turns = 0;
  Filter filter(kHighestHertz, layer.q);
  for (std::size_t i = 0; i < signal.size(); ++i, sweep *= glide) {
    const double progress = static_cast<double>(i) / signal.size();
    const double hertz = std::min(sweep, kHighestHertz);
    const double stride = hertz / kSampleRate;
    turns += stride;
    const auto filteredNoise = [&] {
      filter.tune(hertz);
      return filter.step(dice.noise());
    };
    double sample = 0;
    switch (layer.wave) {
      case Wave::kNoise:
        sample = filteredNoise().middle;
        break;
      case Wave::kRumble:
        sample = filteredNoise().low;
        break;
      case Wave::kSine:
        sample = std::sin(kTurn * turns);
        break;
      case Wave::kSquare:
        sample = saw(turns, stride) - saw(turns + 0.5, stride);
        break;
      case Wave::kSaw:
        sample = saw(turns, stride) + saw(turns * 1.008, stride);
        break;
      case Wave::kMetal:
        sample = metal(turns, stride, progress);
        break;
    }
    if (layer.flutter > 0) sample *= 0.6 + 0.4 * std::cos(kTurn * layer.flutter * i / kSampleRate);
    signal[i] = sample * envelope(layer, progress) * std::min(1.0, i / kOnsetSamples);
  }
  normalise(signal);
  return signal;
}

}  // namespace

Effect::Effect(const Row& row)
    : drive_(row.number("drive", 1.5, 0.1, 10)),
      room_(row.number("room", 0.1, 0, 1)),
      source_(row.content()) {
  for (const Row& child : row.children()) layers_.push_back(readLayer(child));
}

Signal Effect::render(double semitones, Dice& dice) const {
  Signal signal;
  for (const Layer& layer : layers_) {
    for (int time = 0; time < layer.times; ++time) {
      const double transposition = fromSemitones(semitones + time * layer.step);
      mixInto(signal, strike(layer, transposition, dice), layer.at + time * layer.every, layer.gain);
    }
  }
  overdrive(signal, drive_);
  reverberate(signal, room_);
  normalise(signal);
  return signal;
}

}  // namespace beltsim::studio
