#include "backends/sdl/mixer.h"

#include <gmock/gmock.h>
#include <opusenc.h>
#include <opusfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <numeric>
#include <thread>

#include "backends/sdl/speaker.h"
#include "support/eventually.h"

namespace {

thread_local int* openHeapCount = nullptr;  // of the calling thread, while it is counted

void countHeapCall() {
  if (openHeapCount != nullptr) ++*openHeapCount;
}

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// Every allocation and free passes through the sanitizer's allocator, operator new and delete too.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*, std::size_t),
                                                         void (*freed)(const volatile void*));
[[maybe_unused]] const int kHeapHooks =
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { countHeapCall(); },
                                              [](const volatile void*) { countHeapCall(); });
#else
// Otherwise this program takes the C library's allocator over, which operator new and delete call.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name)
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* memory);

void* malloc(std::size_t size) {
  countHeapCall();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  countHeapCall();
  return __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) {
  countHeapCall();
  return __libc_realloc(memory, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
  countHeapCall();
  return __libc_memalign(alignment, size);
}
void free(void* memory) {
  if (memory != nullptr) countHeapCall();
  __libc_free(memory);
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name)
#endif

namespace beltsim {
namespace {

using Signal = std::vector<float>;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr float kLevel = 0.8F;
constexpr float kRadiansPerSample = 2 * std::numbers::pi_v<float> * 200 / kSampleRate;
// The most that the tone moves in one sample, with room for the codec. A click is many times that.
constexpr float kSmoothStep = 2 * kLevel * kRadiansPerSample;

// How a recording is made.
struct Take {
  // As the bake makes a loop: its end, itself and its start as the links of one chained stream, of which
  // only the middle one is kept, so that the codec starts and ends it as if it went round.
  bool isLoop = false;
  float level = kLevel;
  int headerGain = 0;  // in 1/256 dB, for the decoder to apply
};

// A recorded 200 Hz tone, or silence.
class Tone {
 public:
  explicit Tone(std::uint32_t samples, Take take = {}) {
    Signal wave(samples);
    for (std::size_t i = 0; i < samples; ++i) wave[i] = take.level * std::sin(kRadiansPerSample * i);
    std::vector<Signal> links = {wave};
    if (take.isLoop) {
      const auto overlap = static_cast<std::ptrdiff_t>(std::min<std::size_t>(samples, kSampleRate / 5));
      links = {Signal(wave.end() - overlap, wave.end()), wave, Signal(wave.begin(), wave.begin() + overlap)};
    }
    const std::size_t keptLink = take.isLoop ? 1 : 0;

    const Owned<OggOpusComments, ope_comments_destroy> comments(ope_comments_create());
    const Owned<OggOpusEnc, ope_encoder_destroy> encoder(
        ope_encoder_create_pull(comments.get(), kSampleRate, 1, 0, nullptr));
    ope_encoder_ctl(encoder.get(), OPE_SET_HEADER_GAIN(take.headerGain));
    for (const Signal& link : links) {
      if (&link != &links.front()) ope_encoder_chain_current(encoder.get(), comments.get());
      ope_encoder_write_float(encoder.get(), link.data(), static_cast<int>(link.size()));
    }
    ope_encoder_drain(encoder.get());
    unsigned char* page = nullptr;
    std::size_t linksBegun = 0;
    for (opus_int32 size = 0; ope_encoder_get_page(encoder.get(), &page, &size, 1) == 1;) {
      constexpr unsigned char kFirstOfALink = 2;
      if ((page[5] & kFirstOfALink) != 0) ++linksBegun;
      if (linksBegun == keptLink + 1) bytes_.insert(bytes_.end(), page, page + size);
    }
    asset = {"tone", bytes_, samples};
  }

  SoundAsset asset;

 private:
  std::vector<std::uint8_t> bytes_;
};

// The whole of a sound as the codec's own library decodes it.
Signal decodedByReference(const SoundAsset& sound) {
  const Owned<OggOpusFile, op_free> file(op_open_memory(sound.opus.data(), sound.opus.size(), nullptr));
  Signal samples(sound.samples);
  if (!file) ADD_FAILURE() << "not a sound";
  for (std::size_t done = 0; file && done < samples.size();) {
    const int count =
        op_read_float(file.get(), &samples[done], static_cast<int>(samples.size() - done), nullptr);
    if (count <= 0) break;
    done += count;
  }
  return samples;
}

Signal decoded(Recording& recording) {
  const std::span<const float> samples = recording.samples(0, recording.length());
  return {samples.begin(), samples.end()};
}

// The heap calls that the calling thread makes while it runs `act`.
template <typename Act>
int heapCallsIn(Act&& act) {
  int count = 0;
  openHeapCount = &count;
  act();
  openHeapCount = nullptr;
  return count;
}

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

TEST_F(MixerTest, RenderingNeitherAllocatesNorFreesAcrossAStartAnEndAndAStop) {
  const Tone brief(1000);
  const Tone lengthy(3 * kSampleRate);  // of several pages
  Signal buffer(8 * kBlockSamples);
  const auto renderFor = [&](std::size_t samples) {
    return heapCallsIn([&] {
      for (std::size_t done = 0; done < samples; done += buffer.size()) mixer.render(buffer);
    });
  };
  // Each sound has one playback, so that its recording goes with the end of it.
  EXPECT_GT(heapCallsIn([&] { mixer.play(1, brief.asset, 2); }), 0) << "the UI thread makes the voice";
  mixer.play(2, lengthy.asset, 1);
  EXPECT_EQ(renderFor(kSampleRate), 0) << "over the start, the loop's turn and the end of 1";
  mixer.stop(2);
  EXPECT_EQ(renderFor(kSampleRate / 10), 0) << "over the stop";
  mixer.play(3, lengthy.asset, 1);
  mixer.stopAll();
  EXPECT_EQ(renderFor(kSampleRate / 10), 0) << "over a start that is stopped at once";
  EXPECT_THAT(ends(), ElementsAre(1));
}

// Arithmetic on them takes many times as long, and the audio thread has a deadline.
TEST_F(MixerTest, SamplesTooSmallForFullPrecisionComeOutAsSilence) {
  constexpr int kLowestHeaderGain = -32768;  // -128 dB: what the codec makes of silence, at 1e-40
  const Tone quiet(kSampleRate / 10, {.level = 0, .headerGain = kLowestHeaderGain});
  ASSERT_TRUE(std::ranges::any_of(decodedByReference(quiet.asset),
                                  [](float sample) { return std::fpclassify(sample) == FP_SUBNORMAL; }));
  mixer.play(1, quiet.asset, 1);
  render(kSampleRate / 10 / kBlockSamples);
  EXPECT_THAT(heard, Each(0.0F));
}

// The sound card's thread renders all the time, while this one starts sounds and takes their ends.
TEST(MixerThreads, EveryStartReachesTheMixAndEveryEndComesBackInTurn) {
  constexpr PlaybackId kStarts = 2000;
  const Tone tone(300);
  Mixer mixer;
  const std::jthread card([&mixer](const std::stop_token& closing) {
    std::array<float, 4 * kBlockSamples> buffer{};
    while (!closing.stop_requested()) mixer.render(buffer);
  });
  std::vector<PlaybackId> ends;
  const auto takeEnds = [&] {
    while (const auto id = mixer.takeEnded()) ends.push_back(*id);
    return ends.size() >= kStarts;
  };
  for (PlaybackId id = 0; id < kStarts; ++id) {
    mixer.play(id, tone.asset, 1);
    takeEnds();
  }
  ASSERT_TRUE(eventually(takeEnds));
  std::vector<PlaybackId> started(kStarts);
  std::iota(started.begin(), started.end(), 0);
  EXPECT_THAT(ends, ElementsAreArray(started));
}

TEST(Recording, DecodesToTheSampleAsTheCodecsOwnLibraryDoes) {
  const struct {
    const char* name;
    Take take;
  } cases[] = {
      {"plain", {}},
      {"at a gain in its header", {.headerGain = -6 * 256}},
      {"a loop, cut from a chained stream", {.isLoop = true}},
  };
  for (const auto& [name, take] : cases) {
    SCOPED_TRACE(name);
    const Tone tone(3 * kSampleRate + 123, take);
    Recording recording(tone.asset);
    const Signal expected = decodedByReference(tone.asset);
    ASSERT_GT(peak(expected), kLevel / 4);
    EXPECT_EQ(decoded(recording), expected);
  }
}

TEST(Recording, IsSilentFromADamagedPageOn) {
  const Tone tone(3 * kSampleRate);
  const Signal intact = decodedByReference(tone.asset);
  std::vector<std::uint8_t> bytes(tone.asset.opus.begin(), tone.asset.opus.end());
  bytes[bytes.size() * 3 / 4] ^= 0x10;
  Recording recording({"damaged", bytes, tone.asset.samples});

  const Signal heard = decoded(recording);
  const auto lost = std::ranges::mismatch(heard, intact).in1;
  EXPECT_GT(lost - heard.begin(), kSampleRate) << "the pages before it are heard";
  EXPECT_THAT(std::span(lost, heard.end()), Each(0.0F));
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
