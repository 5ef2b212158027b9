#include "backends/sdl/mixer.h"

#include <gmock/gmock.h>
#include <opusenc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

#include "backends/sdl/speaker.h"
#include "support/eventually.h"

namespace beltsim {
namespace {

using Signal = std::vector<float>;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kLevel = 0.8F;
constexpr float kRadiansPerSample = 2 * std::numbers::pi_v<float> * 200 / kSampleRate;
// The most that the tone moves in one sample, with room for the codec. A click is many times that.
constexpr float kSmoothStep = 2 * kLevel * kRadiansPerSample;

// A recorded 200 Hz tone.
class Tone {
 public:
  explicit Tone(std::uint32_t samples) {
    Signal wave(samples);
    for (std::size_t i = 0; i < samples; ++i) wave[i] = kLevel * std::sin(kRadiansPerSample * i);
    const Owned<OggOpusComments, ope_comments_destroy> comments(ope_comments_create());
    const Owned<OggOpusEnc, ope_encoder_destroy> encoder(
        ope_encoder_create_pull(comments.get(), kSampleRate, 1, 0, nullptr));
    ope_encoder_write_float(encoder.get(), wave.data(), samples);
    ope_encoder_drain(encoder.get());
    unsigned char* page = nullptr;
    for (opus_int32 size = 0; ope_encoder_get_page(encoder.get(), &page, &size, 1) == 1;) {
      bytes_.insert(bytes_.end(), page, page + size);
    }
    asset = {"tone", bytes_, samples};
  }

  SoundAsset asset;

 private:
  std::vector<std::uint8_t> bytes_;
};

float peak(std::span<const float> signal) {
  return std::abs(std::ranges::max(signal, {}, [](float sample) { return std::abs(sample); }));
}

float largestStep(const Signal& signal) {
  float largest = 0;
  for (std::size_t i = 1; i < signal.size(); ++i) {
    largest = std::max(largest, std::abs(signal[i] - signal[i - 1]));
  }
  return largest;
}

class MixerTest : public testing::Test {
 protected:
  void render(std::size_t blocks) {
    heard.resize(heard.size() + blocks * kBlockSamples);
    mixer.render(std::span(heard).last(blocks * kBlockSamples));
  }

  std::vector<PlaybackId> ends() {
    std::vector<PlaybackId> ids;
    while (const auto id = mixer.takeEnded()) ids.push_back(*id);
    return ids;
  }

  Mixer mixer;
  Signal heard;
};

TEST_F(MixerTest, ALoopStartsAtOnceAndRepeatsToTheSample) {
  constexpr std::size_t kLength = 1000;  // not a whole number of blocks
  const Tone tone(kLength);
  mixer.play(1, tone.asset, 3);
  render(3 * kLength / kBlockSamples);
  EXPECT_THAT(ends(), IsEmpty());
  render(4);
  EXPECT_THAT(ends(), ElementsAre(1));

  const auto sound = std::span(heard).subspan(Limiter::kLookAhead);
  EXPECT_NEAR(peak(sound.first(kBlockSamples * 2)), kLevel * kMixGain, 0.1)
      << "turned down by the mix's gain";
  EXPECT_TRUE(std::ranges::equal(sound.first(2 * kLength), sound.subspan(kLength, 2 * kLength)));
  EXPECT_EQ(peak(sound.subspan(3 * kLength)), 0);
}

TEST_F(MixerTest, EndsComeInTheirOrderAlsoFromADamagedSoundButNotFromAStoppedOne) {
  const Tone brief(480);
  const Tone lengthy(4800);
  const SoundAsset damaged{"damaged", lengthy.asset.opus.subspan(10), 2400};
  mixer.play(1, lengthy.asset, 1);
  mixer.play(2, brief.asset, 1);
  mixer.play(3, damaged, 1);
  mixer.play(4, brief.asset, 2);
  mixer.play(5, brief.asset, 1);
  render(7);
  mixer.stop(5);
  render(100);
  EXPECT_THAT(ends(), ElementsAre(2, 4, 3, 1));
}

TEST_F(MixerTest, ManyLoudSoundsAreTurnedDownNotClipped) {
  const Tone tone(9600);
  for (PlaybackId id = 0; id < 200; ++id) mixer.play(id, tone.asset, 1);
  render(150);
  const auto steady = std::span(heard).subspan(2400, 4800);
  EXPECT_LT(peak(heard), 1);
  EXPECT_GT(peak(steady), 0.9);
  // A sine spends 29% of its time above nine tenths of its peak; a clipped one far more.
  EXPECT_LT(std::ranges::count_if(steady, [](float sample) { return std::abs(sample) > 0.9F; }),
            steady.size() * 0.3);
  EXPECT_EQ(ends().size(), 200);

  render(2000);
  heard.clear();
  mixer.play(200, tone.asset, 1);
  render(100);
  EXPECT_NEAR(peak(heard), kLevel * kMixGain, 0.1) << "the level comes back";
}

TEST_F(MixerTest, AStopIsQuickButDoesNotClick) {
  const Tone tone(9600);
  mixer.play(1, tone.asset, 999);
  render(16);  // ends near a crest
  mixer.stopAll();
  render(8);
  EXPECT_LT(largestStep(heard), kSmoothStep);
  EXPECT_EQ(peak(std::span(heard).last(kBlockSamples)), 0);
}

TEST(Speaker, WakesItsOwnerAtTheEndOfASound) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const Tone tone(2400);
  std::atomic<bool> isWoken = false;
  Speaker speaker([&isWoken] { isWoken = true; });
  speaker.play(1, tone.asset, 9999);
  speaker.play(2, tone.asset, 1);
  ASSERT_TRUE(eventually([&isWoken] { return isWoken.load(); }));
  EXPECT_EQ(speaker.takeEnded(), 2);
}

}  // namespace

}  // namespace beltsim
