#pragma once

#include <array>
#include <string>
#include <vector>

#include "bake/sound/voice.h"

namespace beltsim::studio {

inline constexpr double kFrameSeconds = 0.005;

// One instant of speech, before it has a sound: the shape of the mouth and the pitch.
struct SpeechFrame {
  std::array<float, 25> cepstrum{};  // mel-cepstrum of a 16 kHz recording
  double hertz = 0;                  // 0 where it is not voiced
  bool isVowel = false;
  bool isStressed = false;
  bool isSilent = false;
};

// How Flite's speaker would read a phrase, without the silence round it. Flite is not safe on two
// threads, so callers take turns. Its own vocoder draws on rand() and is not used.
std::vector<SpeechFrame> dictionOf(const std::string& phrase, Speaker speaker);

}  // namespace beltsim::studio
