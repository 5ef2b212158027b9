#include "runtime/sdl/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "runtime/sdl/subsystem.h"

namespace beltsim {
namespace {

// Anything smaller, a card for one, decodes in a few milliseconds.
constexpr int kLargePicturePixels = 150'000;
// Decoding ahead leaves the rest of the budget to what comes and goes.
constexpr double kKeptShare = 0.6;
// However small a picture is drawn, it is decoded for this much of its size at rest. That is sharp enough to
// stand in should it grow, and lets the cards of a page be decoded at half their size.
constexpr float kLeastShare = 0.8F;

int pixelCount(const Picture* picture) { return picture->pixelWidth * picture->pixelHeight; }

}  // namespace

TextureCache::TextureCache(std::span<const Picture> pictures, std::size_t budget)
    : budget_(budget), decoder_(wakeUiThread) {
  for (const Picture& picture : pictures) {
    if (pixelCount(&picture) >= kLargePicturePixels) toDecodeAhead_.push_back(&picture);
  }
  std::ranges::sort(toDecodeAhead_, {}, [](const Picture* picture) {
    return std::tuple(picture->isOpaque, pixelCount(picture));
  });
}

void TextureCache::prepare(std::span<const Sprite> sprites, float scale) {
  scale_ = scale;
  ++frame_;
  for (const Sprite& sprite : sprites) request(*sprite.picture, drawnWidth(sprite)).lastFrame = frame_;
  for (const Sprite& sprite : sprites) {
    const Entry& entry = entries_.at(sprite.picture);
    while (entry.isDecoding && entry.ladder.empty()) accept(decoder_.await());
  }
  makeRoom();
}

Texture* TextureCache::textureFor(const Sprite& sprite) {
  return entries_.at(sprite.picture).ladder.textureFor(drawnWidth(sprite));
}

bool TextureCache::advance() {
  bool isSharper = false;
  while (auto decoded = decoder_.take()) isSharper |= accept(std::move(*decoded)).lastFrame == frame_;
  makeRoom();
  if (decoding_ == 0 && frame_ > 0) decodeAhead();
  return isSharper;
}

float TextureCache::restingWidth(const Picture& picture) const { return picture.bounds.width * scale_; }

float TextureCache::drawnWidth(const Sprite& sprite) const {
  const Matrix& m = sprite.transform;
  return restingWidth(*sprite.picture) * std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

int TextureCache::widthToDecode(const Picture& picture, float drawnWidth) const {
  const float resting = restingWidth(picture);
  const float least = std::max({drawnWidth, resting * kLeastShare, 1.0F}) / TextureLadder::kMostStretch;
  // A backdrop lies on the window's pixels, so it can match them one for one. Anything else falls between
  // them, and stays sharp by having pixels to spare.
  const float base = picture.isOpaque ? resting : picture.pixelWidth;
  const float width = base * std::exp2(std::ceil(std::log2(least / base)));
  return static_cast<int>(std::ceil(std::min<float>(width, picture.pixelWidth)));
}

TextureCache::Entry& TextureCache::request(const Picture& picture, float drawnWidth) {
  Entry& entry = entries_[&picture];
  const int width = widthToDecode(picture, drawnWidth);
  if (entry.isDecoding || width <= entry.requestedWidth) return entry;
  entry.requestedWidth = width;
  entry.isDecoding = true;
  ++decoding_;
  decoder_.request(picture, width);
  return entry;
}

TextureCache::Entry& TextureCache::accept(DecodedPicture decoded) {
  Entry& entry = entries_.at(decoded.picture);
  bytes_ -= entry.ladder.bytes();
  entry.ladder = TextureLadder(std::move(decoded.bitmaps));
  bytes_ += entry.ladder.bytes();
  entry.isDecoding = false;
  --decoding_;
  return entry;
}

void TextureCache::decodeAhead() {
  while (!toDecodeAhead_.empty() && decoding_ == 0) {
    const Picture& picture = *toDecodeAhead_.back();
    toDecodeAhead_.pop_back();
    std::size_t kept = 0;
    for (const auto& [_, entry] : entries_) kept += entry.isKept ? entry.ladder.bytes() : 0;
    if (kept < budget_ * kKeptShare) request(picture, restingWidth(picture)).isKept = true;
  }
}

void TextureCache::makeRoom() {
  if (bytes_ <= budget_) return;
  std::vector<const Picture*> unseen;
  for (const auto& [picture, entry] : entries_) {
    if (entry.lastFrame != frame_ && !entry.isDecoding) unseen.push_back(picture);
  }
  std::ranges::sort(unseen, {}, [this](const Picture* picture) {
    const Entry& entry = entries_.at(picture);
    return std::tuple(entry.isKept, entry.lastFrame, pixelCount(picture));
  });
  for (const Picture* picture : unseen) {
    if (bytes_ <= budget_) return;
    bytes_ -= entries_.extract(picture).mapped().ladder.bytes();
  }
}

}  // namespace beltsim
