#include "bake/sound/vocoder.h"

#include <algorithm>
#include <complex>

#include "bake/sound/fourier.h"

namespace beltsim::studio {
namespace {

constexpr int kRate = 24000;
constexpr auto kHop = static_cast<std::size_t>(kRate * kFrameSeconds);

constexpr std::size_t kOrder = std::tuple_size_v<decltype(SpeechFrame::cepstrum)>;

// Pulses are placed this late in their frame, which leaves room for the ripple before each.
constexpr std::size_t kLead = 32;

// Turns a mel-cepstrum into the frequency response of a mouth of the given size.
class Mouth {
 public:
  explicit Mouth(double size) {
    constexpr double kRecordedRate = 16000;
    constexpr double kHighestRecorded = 7000;  // above it the last value is carried on, for air
    constexpr double kWarp = 0.42;
    for (std::size_t bin = 0; bin < kBins; ++bin) {
      const double hertz = size * bin * kRate / kFourierSize;
      const double angle = kTurn * std::min(hertz, kHighestRecorded) / kRecordedRate;
      const double mel = angle + 2 * std::atan2(kWarp * std::sin(angle), 1 - kWarp * std::cos(angle));
      for (std::size_t m = 0; m < kOrder; ++m) {
        // The model's averages blur the formants; stressing the finer terms sharpens them again, by as
        // much as the recogniser finds them clearest.
        const double weight = m < 2 ? 1 : 1.5;
        cosines_[m][bin] = weight * std::cos(m * mel);
        sines_[m][bin] = -weight * std::sin(m * mel);
      }
      air_[bin] = -std::max(0.0, hertz - kHighestRecorded) / 3500;
    }
  }

  std::array<Complex, kBins> response(const SpeechFrame& frame) const {
    Curve level = air_;
    Curve phase{};
    for (std::size_t m = 0; m < kOrder; ++m) {
      for (std::size_t bin = 0; bin < kBins; ++bin) {
        level[bin] += frame.cepstrum[m] * cosines_[m][bin];
        phase[bin] += frame.cepstrum[m] * sines_[m][bin];
      }
    }
    std::array<Complex, kBins> response;
    float power = 0;
    for (std::size_t bin = 0; bin < kBins; ++bin) {
      response[bin] = std::polar(std::exp(level[bin]), phase[bin]);
      power += std::norm(response[bin]);
    }
    // Bringing weak frames up keeps the consonants audible beside the vowels.
    const float gain = std::pow(power, -0.12F);
    for (Complex& bin : response) bin *= gain;
    return response;
  }

 private:
  using Curve = std::array<float, kBins>;

  std::vector<Curve> cosines_{kOrder};
  std::vector<Curve> sines_{kOrder};
  Curve air_;
};

// The vocal folds of all layers. It keeps the time to each one's next pulse from frame to frame.
class Folds {
 public:
  explicit Folds(const Voice& voice) : voice_(voice), due_(voice.layers.size()) {
    double power = 0;
    for (const Voice::Layer& layer : voice.layers) power += layer.gain * layer.gain;
    share_ = 1 / std::sqrt(power);
  }

  // Turns a frame's white noise into its excitation: pulses below, breath above.
  void excite(Spectrum& noise, double hertz, Dice& dice) {
    for (std::size_t bin = 0; bin < kBins; ++bin) {
      const double height = static_cast<double>(bin) / kBins;
      noise[bin] *= static_cast<float>(std::min(1.0, voice_.breath + 1.5 * height * height));
    }
    for (std::size_t i = 0; i < due_.size(); ++i) {
      const double period = kRate / (hertz * fromSemitones(voice_.layers[i].semitones));
      for (; due_[i] < kHop; due_[i] += period * dice.between(0.997, 1.003)) {
        addPulse(noise, kLead + due_[i], share_ * voice_.layers[i].gain * std::sqrt(period));
      }
      due_[i] -= kHop;
    }
  }

 private:
  static void addPulse(Spectrum& spectrum, double time, double strength) {
    const Complex turn = std::polar<float>(1, -kTurn * time / kFourierSize);
    Complex pulse = static_cast<float>(strength);
    for (std::size_t bin = 0; bin < kBins; ++bin, pulse = times(pulse, turn)) {
      spectrum[bin] += pulse * std::min(1.0F, 2.0F * (kBins - bin) / kBins);
    }
  }

  const Voice& voice_;
  std::vector<double> due_;
  double share_;
};

}  // namespace

Signal vocode(std::span<const SpeechFrame> frames, const Voice& voice, Dice& dice) {
  const Fourier fourier;
  const Mouth mouth(voice.size);
  Folds folds(voice);
  Signal speech(frames.size() * kHop + kFourierSize);
  for (std::size_t index = 0; index < frames.size(); ++index) {
    const SpeechFrame& frame = frames[index];
    if (frame.isSilent) continue;
    Spectrum spectrum{};
    for (std::size_t i = 0; i < kHop; ++i) spectrum[kLead + i] = std::numbers::sqrt3_v<float> * dice.noise();
    fourier.transform(spectrum);
    if (frame.hertz > 0) folds.excite(spectrum, frame.hertz, dice);

    // The transform of the conjugate of the lower half has the wanted wave as its real part.
    const std::array<Complex, kBins> response = mouth.response(frame);
    for (std::size_t bin = 0; bin < kBins; ++bin) {
      spectrum[bin] = std::conj(times(spectrum[bin], response[bin]));
    }
    std::fill(spectrum.begin() + kBins, spectrum.end(), 0);
    spectrum[0] *= 0.5F;
    fourier.transform(spectrum);
    for (std::size_t i = 0; i < kFourierSize; ++i) speech[index * kHop + i] += spectrum[i].real();
  }
  normalise(speech);
  return resampled(speech, kRate, kSampleRate);
}

}  // namespace beltsim::studio
