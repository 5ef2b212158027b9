#include "backends/sdl/mixer.h"

#include <algorithm>

namespace beltsim {
namespace {

constexpr float kFadeSeconds = 0.005F;
constexpr float kFadeStep = 1 / (kFadeSeconds * kSampleRate);

}  // namespace

void Mixer::play(PlaybackId id, const SoundAsset& sound, int repeats) {
  Voice voice{id, recordingOf(sound), std::uint64_t{sound.samples} * std::max(repeats, 1)};
  const std::scoped_lock lock(mutex_);
  voices_.push_back(std::move(voice));
}

void Mixer::stop(PlaybackId id) {
  const std::scoped_lock lock(mutex_);
  for (Voice& voice : voices_) voice.isStopped |= voice.id == id;
}

void Mixer::stopAll() {
  const std::scoped_lock lock(mutex_);
  for (Voice& voice : voices_) voice.isStopped = true;
}

std::optional<PlaybackId> Mixer::takeEnded() {
  const std::scoped_lock lock(mutex_);
  if (ended_.empty()) return std::nullopt;
  const PlaybackId id = ended_.front();
  ended_.pop_front();
  return id;
}

bool Mixer::render(std::span<float> out) {
  const std::scoped_lock lock(mutex_);
  for (; out.size() >= kBlockSamples; out = out.subspan(kBlockSamples)) {
    std::ranges::copy(limiter_.pass(mixBlock()), out.begin());
  }
  return !ended_.empty();
}

std::shared_ptr<Recording> Mixer::recordingOf(const SoundAsset& sound) {
  std::erase_if(recordings_, [](const auto& entry) { return entry.second.expired(); });
  std::weak_ptr<Recording>& known = recordings_[sound.opus.data()];
  std::shared_ptr<Recording> recording = known.lock();
  if (!recording) known = recording = std::make_shared<Recording>(sound);
  return recording;
}

Block Mixer::mixBlock() {
  Block block{};
  for (Voice& voice : voices_) {
    voice.addTo(block);
    if (voice.samplesLeft == 0 && !voice.isStopped) ended_.push_back(voice.id);
  }
  std::erase_if(voices_, [](const Voice& voice) { return voice.samplesLeft == 0 || voice.gain == 0; });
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

}  // namespace beltsim
