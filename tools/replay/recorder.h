#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "backends/virtual/silent_audio.h"
#include "runtime/log.h"

namespace beltsim {

// Silent sound and a debug log that write all that they are asked to do as event lines.
class Recorder : public SilentAudio, public Log {
 public:
  using SilentAudio::SilentAudio;

  void play(PlaybackId id, const SoundAsset& sound, int repeats) override;
  void stop(PlaybackId id) override;
  void stopAll() override;
  std::optional<PlaybackId> takeEnded() override;
  void write(std::string_view line) override;

  // While this is set, the first event is preceded by the line "frame".
  void setInFrame(bool isInFrame) { isFrameLineDue_ = isInFrame; }
  std::vector<std::string> takeEvents() { return std::exchange(events_, {}); }
  // Whether anything but loops is playing.
  bool isSpeaking() const;

 private:
  struct Playing {
    std::string_view key;
    int repeats;
  };

  void record(std::string event);

  std::map<PlaybackId, Playing> playing_;
  std::vector<std::string> events_;
  bool isFrameLineDue_ = false;
};

}  // namespace beltsim
