#include "backends/sdl/limiter.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "runtime/assets.h"

namespace beltsim {
namespace {

using Signal = std::vector<float>;

constexpr double kPi = std::numbers::pi;
constexpr std::size_t kBurstAt = 9600;
constexpr double kBurstSeconds = 0.1;

double tone(double hertz, std::size_t sample) { return std::sin(2 * kPi * hertz * sample / kSampleRate); }

// Three quarters of a second of a low tone at half scale, and over it from kBurstAt a tenth of a second
// of another at full scale: either abruptly, or faded in and out over 10 ms, as the low tone is faded in,
// so that nothing of it lies above 3 kHz.
Signal burstOverATone(bool isFaded) {
  constexpr double kFadeSeconds = 0.01;
  const auto fadeIn = [](double seconds) {
    return 0.5 - 0.5 * std::cos(kPi * std::min(seconds / kFadeSeconds, 1.0));
  };
  Signal signal(kSampleRate * 3 / 4);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    signal[i] = static_cast<float>(0.5 * fadeIn(static_cast<double>(i) / kSampleRate) * tone(60, i));
    const double seconds = (static_cast<double>(i) - kBurstAt) / kSampleRate;
    if (seconds < 0 || seconds >= kBurstSeconds) continue;
    const double level = isFaded ? std::min(fadeIn(seconds), fadeIn(kBurstSeconds - seconds)) : 1;
    signal[i] += static_cast<float>(level * tone(100, i - kBurstAt));
  }
  return signal;
}

Signal limited(const Signal& signal, Limiter& limiter) {
  Signal out;
  for (std::size_t i = 0; i + kBlockSamples <= signal.size(); i += kBlockSamples) {
    Block block;
    std::copy_n(signal.begin() + static_cast<std::ptrdiff_t>(i), kBlockSamples, block.begin());
    const Block passed = limiter.pass(block);
    out.insert(out.end(), passed.begin(), passed.end());
  }
  return out;
}

float peak(const Signal& signal) {
  return std::abs(std::ranges::max(signal, {}, [](float sample) { return std::abs(sample); }));
}

// The loudest that the signal is above 3 kHz, in dBFS, through two second-order high passes; a low
// tone leaves nothing there, and a click a great deal.
double peakAbove3kHz(const Signal& signal) {
  const double w = std::tan(kPi * 3000 / kSampleRate);
  const double q = std::numbers::sqrt2 / 2;
  const double n = 1 / (1 + w / q + w * w);
  const double a1 = 2 * (w * w - 1) * n;
  const double a2 = (1 - w / q + w * w) * n;
  std::vector<double> high(signal.begin(), signal.end());
  for (int pass = 0; pass < 2; ++pass) {
    double x1 = 0;
    double x2 = 0;
    double y1 = 0;
    double y2 = 0;
    for (double& x : high) {
      const double y = n * (x - 2 * x1 + x2) - a1 * y1 - a2 * y2;
      x2 = std::exchange(x1, x);
      y2 = std::exchange(y1, y);
      x = y;
    }
  }
  double loudest = 1e-9;
  for (const double sample : high) loudest = std::max(loudest, std::abs(sample));
  return 20 * std::log10(loudest);
}

TEST(Limiter, ABurstAtFullScalePassesWithNoSampleOverTheCeilingAndNoClick) {
  for (const bool isFaded : {false, true}) {
    SCOPED_TRACE(isFaded ? "faded in" : "abrupt");
    const Signal burst = burstOverATone(isFaded);
    Limiter limiter;
    const Signal out = limited(burst, limiter);
    EXPECT_LE(peak(out), Limiter::kCeiling);
    EXPECT_NEAR(limiter.lowestGain(), Limiter::kCeiling / peak(burst), 0.02) << "down as far as needed";
    if (isFaded) {
      ASSERT_LT(peakAbove3kHz(burst), -100);
      // A level that turns within a millisecond or two already rings out at -60 dB there, and one
      // that jumps, or a clipped wave, at -45.
      EXPECT_LT(peakAbove3kHz(out), -70);
    }
  }
}

TEST(Limiter, ASingleLoudSampleIsCaughtInTime) {
  Signal click(kBlockSamples * 8);
  click[kBlockSamples * 2 + 5] = -4;
  Limiter limiter;
  const Signal out = limited(click, limiter);
  EXPECT_THAT(peak(out),
              testing::AllOf(testing::Le(Limiter::kCeiling), testing::Gt(Limiter::kCeiling * 0.99F)));
}

TEST(Limiter, AQuietMixPassesUnchangedButLaterAndTheLevelComesBackAfterABurst) {
  const Signal burst = burstOverATone(false);
  Limiter limiter;
  const Signal out = limited(burst, limiter);
  const std::size_t quietUntil = kBurstAt - 2 * Limiter::kLookAhead;
  for (std::size_t i = 0; i < quietUntil; ++i) ASSERT_EQ(out[i + Limiter::kLookAhead], burst[i]) << i;

  // The gain over one period of the low tone that begins at `from` in the input.
  const auto gainFrom = [&](std::size_t from) {
    constexpr std::size_t kPeriod = kSampleRate / 60;
    const auto in = burst.begin() + static_cast<std::ptrdiff_t>(from);
    const auto heard = out.begin() + static_cast<std::ptrdiff_t>(from + Limiter::kLookAhead);
    return peak({heard, heard + kPeriod}) / peak({in, in + kPeriod});
  };
  const auto end = static_cast<std::size_t>(kBurstAt + kBurstSeconds * kSampleRate);
  EXPECT_LT(gainFrom(end), 0.8) << "not at once after the burst";
  EXPECT_NEAR(gainFrom(end + kSampleRate / 5), 1, 1e-4) << "but within a fifth of a second";
}

// What a fault upstream could give: with one of them the mix went silent for good, or carried it on.
TEST(Limiter, ABrokenSampleGoesOutAsSilenceAndLeavesTheLevelAlone) {
  using Limits = std::numeric_limits<float>;
  constexpr std::size_t kBrokenAt = 1000;
  for (const float broken : {Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN(), Limits::max()}) {
    SCOPED_TRACE(broken);
    Signal signal(kSampleRate / 2);
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = static_cast<float>(0.5 * tone(60, i));
    signal[kBrokenAt] = broken;
    Limiter limiter;
    const Signal out = limited(signal, limiter);
    Signal expected(signal.begin(), signal.end() - Limiter::kLookAhead);
    expected[kBrokenAt] = 0;
    const auto heard = std::span(out).subspan(Limiter::kLookAhead);
    EXPECT_EQ(std::ranges::mismatch(heard, expected).in1 - heard.begin(), expected.size())
        << "where the first sample differs";
  }
}

}  // namespace
}  // namespace beltsim
