#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/clock.h"
#include "runtime/geometry.h"

namespace beltsim {

inline constexpr int kSampleRate = 48000;

// A recording: a mono Ogg Opus file. Like the other assets it only points into the pack.
struct SoundAsset {
  std::string_view key;
  std::span<const std::uint8_t> opus;
  std::uint32_t samples = 0;  // its exact length at kSampleRate

  Time length() const { return Time(std::chrono::seconds(samples)) / kSampleRate; }
};

// A picture: a WebP file with straight alpha, stretched over `bounds` when it is drawn.
struct Picture {
  std::string_view name;
  std::span<const std::uint8_t> webp;
  Rect bounds;  // in stage units, about the picture's origin
  int pixelWidth = 0;
  int pixelHeight = 0;
  bool isOpaque = false;
  // The height of a capital of the smallest words drawn in it, in units at scale 1; 0 when it holds none.
  float capitalHeight = 0;
};

// The text of one file of clip tables (docs/clips.md).
struct ClipSheet {
  std::string_view name;
  std::string_view text;
};

}  // namespace beltsim
