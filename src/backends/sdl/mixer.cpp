#include "backends/sdl/mixer.h"

#include <algorithm>

#ifdef __SSE__
#include <xmmintrin.h>
#endif

namespace beltsim {
namespace {

constexpr float kFadeSeconds = 0.005F;
constexpr float kFadeStep = 1 / (kFadeSeconds * kSampleRate);

// While it lives, the thread's arithmetic takes numbers too small for full precision as zero. On them it
// is many times slower, and the codec's near-silence falls among them once a gain turns it down.
class DenormalsAsZero {
 public:
#ifdef __SSE__
  DenormalsAsZero() : saved_(_mm_getcsr()) { _mm_setcsr(saved_ | kFlushToZero | kDenormalsAreZero); }
  ~DenormalsAsZero() { _mm_setcsr(saved_); }
  DenormalsAsZero(const DenormalsAsZero&) = delete;
  DenormalsAsZero& operator=(const DenormalsAsZero&) = delete;

 private:
  static constexpr unsigned kFlushToZero = 0x8000;
  static constexpr unsigned kDenormalsAreZero = 0x0040;
  unsigned saved_;
#endif
};

}  // namespace

void Mixer::play(PlaybackId id, const SoundAsset& sound, int repeats) {
  letGoOfReturned();
  auto voice =
      std::make_unique<Voice>(id, recordingOf(sound), std::uint64_t{sound.samples} * std::max(repeats, 1));
  starting_.put(*voices_.emplace_back(std::move(voice)));
}

void Mixer::stop(PlaybackId id) {
  letGoOfReturned();
  for (const auto& voice : voices_) {
    if (voice->id == id) voice->isStopped = true;
  }
}

void Mixer::stopAll() {
  letGoOfReturned();
  for (const auto& voice : voices_) voice->isStopped = true;
}

std::optional<PlaybackId> Mixer::takeEnded() {
  letGoOfReturned();
  if (ended_.empty()) return std::nullopt;
  const PlaybackId id = ended_.front();
  ended_.pop_front();
  return id;
}

bool Mixer::render(std::span<float> out) {
  // For each buffer, and put back after it, so that a thread that renders is left as it was.
  const DenormalsAsZero denormalsAsZero;
  // The new voices go after those already mixing: all are added up in the order started.
  Voice** last = &mixing_;
  while (*last != nullptr) last = &(*last)->next;
  *last = starting_.takeAll();
  for (; out.size() >= kBlockSamples; out = out.subspan(kBlockSamples)) {
    std::ranges::copy(limiter_.pass(mixBlock()), out.begin());
  }
  return !returned_.isEmpty();
}

std::shared_ptr<Recording> Mixer::recordingOf(const SoundAsset& sound) {
  std::erase_if(recordings_, [](const auto& entry) { return entry.second.expired(); });
  std::weak_ptr<Recording>& known = recordings_[sound.opus.data()];
  std::shared_ptr<Recording> recording = known.lock();
  if (!recording) known = recording = std::make_shared<Recording>(sound);
  return recording;
}

// Notes the ends, and frees the voices and with the last of a sound's voices its recording.
void Mixer::letGoOfReturned() {
  for (const Voice* voice = returned_.takeAll(); voice != nullptr;) {
    const Voice* const next = voice->next;
    if (voice->hasEnded) ended_.push_back(voice->id);
    std::erase_if(voices_, [voice](const auto& owned) { return owned.get() == voice; });
    voice = next;
  }
}

Block Mixer::mixBlock() {
  Block block{};
  for (Voice** link = &mixing_; *link != nullptr;) {
    Voice& voice = **link;
    voice.addTo(block);
    if (voice.samplesLeft > 0 && voice.gain > 0) {
      link = &voice.next;
      continue;
    }
    voice.hasEnded = voice.samplesLeft == 0 && !voice.isStopped;
    *link = voice.next;
    returned_.put(voice);
  }
  return block;
}

void Mixer::Voice::addTo(Block& block) {
  const float fade = isStopped ? kFadeStep : 0;
  std::size_t filled = 0;
  while (filled < block.size() && samplesLeft > 0) {
    const std::span<const float> samples = recording->samples(position, block.size() - filled);
    for (const float sample : samples) {
      gain = std::max(gain - fade, 0.0F);
      block[filled++] += sample * gain * kMixGain;
    }
    samplesLeft -= samples.size();
    position = (position + samples.size()) % recording->length();
  }
}

// The other thread only ever takes the whole list, so a voice is never taken from under a put, and a
// compare-and-swap is all that a put needs.
void Mixer::Handover::put(Voice& voice) {
  voice.next = last_.load(std::memory_order_relaxed);
  while (!last_.compare_exchange_weak(voice.next, &voice, std::memory_order_release,
                                      std::memory_order_relaxed)) {
  }
}

Mixer::Voice* Mixer::Handover::takeAll() {
  Voice* first = nullptr;
  for (Voice* voice = last_.exchange(nullptr, std::memory_order_acquire); voice != nullptr;) {
    Voice* const earlier = voice->next;
    voice->next = first;
    first = voice;
    voice = earlier;
  }
  return first;
}

}  // namespace beltsim
