#include "backends/sdl/texture_cache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "backends/sdl/subsystem.h"

namespace beltsim {
namespace {

// Anything smaller, a card for one, decodes in a few milliseconds.
constexpr int kLargePicturePixels = 150'000;
// Decoding ahead leaves the rest of the budget to what comes and goes.
constexpr double kKeptShare = 0.6;
// However small a picture is drawn, it is decoded for this much of its size at rest. That is sharp enough to
// stand in should it grow, and lets the cards of a page be decoded at half their size. A large picture drawn
// small, as in a chooser's still, costs a quarter at half its size; should it grow, the half stands in while
// the whole is decoded.
constexpr float kLeastShare = 0.8F;
constexpr float kLeastShareOfLarge = 0.4F;
// Drawn at least this much of its size at rest, a picture is shown whole rather than as a still.
constexpr float kWholeShare = 0.5F;
// A picture that shrinks on screen gets a texture half as wide and these two halves more, so that it can
// go on shrinking without waiting for each.
constexpr int kHalvingsWhenShrinking = 2;
// A large picture not shown whole for longer than a transformation and its finish last belongs to another
// screen (or to one that has not been visited since the start), and makes room like any other.
constexpr std::int64_t kSparedFrames = 300;
// A decoding fails for want of memory whatever libwebp calls it, since its state is allocated as it goes.
// Memory often comes free within a frame or two, as other pictures are decoded or make room; when it does
// not, the pauses grow, so that a picture that stays short costs next to nothing.
constexpr Time kFirstPause = std::chrono::milliseconds(50);
constexpr Time kLongestPause = std::chrono::seconds(2);

int pixelCount(const Picture* picture) { return picture->pixelWidth * picture->pixelHeight; }

Time pauseAfter(int failures) {
  const int doublings = std::min(failures - 1, 8);
  return std::min(kFirstPause * (1 << doublings), kLongestPause);
}

}  // namespace

TextureCache::TextureCache(std::span<const Picture> pictures, Log& log, const Clock& clock,
                           std::size_t budget, DecoderTools tools)
    : log_(log), clock_(clock), budget_(budget), decoder_(wakeUiThread, std::move(tools)) {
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
  for (const Sprite& sprite : sprites) {
    const float drawn = drawnWidth(sprite);
    Entry& entry = request(*sprite.picture, drawn);
    entry.lastFrame = frame_;
    if (drawn >= restingWidth(*sprite.picture) * kWholeShare) entry.lastWholeFrame = frame_;
  }
  // A frame waits for its pictures, but not for one that has failed before.
  for (const Sprite& sprite : sprites) {
    const Entry& entry = entries_.at(sprite.picture);
    while (entry.isDecoding && entry.ladder.empty() && entry.failures == 0) accept(decoder_.await());
  }
  makeRoom();
}

void TextureCache::expect(std::span<const Picture* const> pictures) {
  for (const Picture* picture : pictures) {
    if (entries_.contains(picture)) continue;
    // As if seen just before this frame: among the last to make room, but no reason to paint again.
    request(*picture, restingWidth(*picture)).lastFrame = frame_ - 1;
  }
}

Texture* TextureCache::textureFor(const Sprite& sprite) {
  return entries_.at(sprite.picture).ladder.textureFor(drawnWidth(sprite));
}

bool TextureCache::advance() {
  bool isSharper = false;
  while (auto decoded = decoder_.take()) {
    const Entry& entry = accept(std::move(*decoded));
    isSharper |= entry.lastFrame == frame_ && entry.failures == 0;
  }
  makeRoom();
  retry();
  if (decoding_ == 0 && frame_ > 0) decodeAhead();
  return isSharper;
}

Time TextureCache::nextDue() const {
  Time due = Time::max();
  for (const Picture* picture : failed_) {
    const auto found = entries_.find(picture);
    if (found != entries_.end() && found->second.isWaiting()) due = std::min(due, found->second.retryAt);
  }
  return due;
}

float TextureCache::restingWidth(const Picture& picture) const { return picture.bounds.width * scale_; }

float TextureCache::drawnWidth(const Sprite& sprite) const {
  const Matrix& m = sprite.transform;
  return restingWidth(*sprite.picture) * std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

int TextureCache::widthToDecode(const Picture& picture, float drawnWidth) const {
  const float resting = restingWidth(picture);
  const float share = pixelCount(&picture) >= kLargePicturePixels ? kLeastShareOfLarge : kLeastShare;
  const float least = std::max({drawnWidth, resting * share, 1.0F}) / TextureLadder::kMostStretch;
  // A backdrop lies on the window's pixels, so it can match them one for one. Anything else falls between
  // them, and stays sharp by having pixels to spare.
  const float base = picture.isOpaque ? resting : picture.pixelWidth;
  const float width = base * std::exp2(std::ceil(std::log2(least / base)));
  return static_cast<int>(std::ceil(std::min<float>(width, picture.pixelWidth)));
}

TextureCache::Entry& TextureCache::request(const Picture& picture, float drawnWidth) {
  Entry& entry = entries_[&picture];
  if (entry.isDecoding || entry.failures > 0) return entry;
  const int width = widthToDecode(picture, drawnWidth);
  if (width > entry.requestedWidth) {
    entry.requestedWidth = width;
    ask(entry, picture, width, 0);
  } else if (entry.ladder.wantsSmallerFor(drawnWidth)) {
    ask(entry, picture, (entry.ladder.smallest() + 1) / 2, kHalvingsWhenShrinking);
  }
  return entry;
}

void TextureCache::ask(Entry& entry, const Picture& picture, int width, int halvings) {
  decoder_.request(picture, width, halvings);
  entry.askedWidth = width;
  entry.askedHalvings = halvings;
  entry.isDecoding = true;
  ++decoding_;
}

void TextureCache::retry() {
  const Time now = clock_.now();
  const auto isDueOnScreen = [this, now](const Picture* picture) {
    const auto found = entries_.find(picture);
    if (found == entries_.end()) return false;
    const Entry& entry = found->second;
    return entry.isWaiting() && entry.retryAt <= now && entry.lastFrame == frame_;
  };
  // Before a picture on screen is tried again, what is not on screen gives its memory back, however little
  // of the budget it takes.
  if (std::ranges::any_of(failed_, isDueOnScreen)) makeRoom(0);
  std::erase_if(failed_, [&](const Picture* picture) {
    const auto found = entries_.find(picture);
    if (found == entries_.end() || !found->second.isWaiting()) return true;
    Entry& entry = found->second;
    if (entry.retryAt > now) return false;
    if (entry.lastFrame != frame_) {
      // No longer wanted: asked for afresh, should it come back.
      bytes_ -= entry.ladder.bytes();
      entries_.erase(found);
    } else {
      ask(entry, *picture, entry.askedWidth, entry.askedHalvings);
    }
    return true;
  });
}

// Sizes narrower than the narrowest at hand join them; a wider one takes their place.
TextureCache::Entry& TextureCache::accept(DecodedPicture decoded) {
  Entry& entry = entries_.at(decoded.picture);
  entry.isDecoding = false;
  --decoding_;
  if (decoded.textures.empty()) {
    if (named_.insert(decoded.picture).second) {
      log_.write("Cannot decode " + std::string(decoded.picture->name) + " (" + std::string(decoded.failure) +
                 "): trying again while it is shown");
    }
    entry.retryAt = clock_.now() + pauseAfter(++entry.failures);
    failed_.push_back(decoded.picture);
    return entry;
  }
  entry.failures = 0;
  bytes_ -= entry.ladder.bytes();
  if (entry.ladder.empty() || decoded.textures.front().width() > entry.ladder.smallest()) {
    entry.ladder = TextureLadder(std::move(decoded.textures));
  } else {
    entry.ladder.addSmaller(std::move(decoded.textures));
  }
  bytes_ += entry.ladder.bytes();
  return entry;
}

void TextureCache::decodeAhead() {
  while (!toDecodeAhead_.empty() && decoding_ == 0) {
    const Picture& picture = *toDecodeAhead_.back();
    toDecodeAhead_.pop_back();
    std::size_t kept = 0;
    for (const auto& [_, entry] : entries_) kept += entry.isKept ? entry.ladder.bytes() : 0;
    if (kept >= budget_ * kKeptShare) continue;
    Entry& entry = request(picture, restingWidth(picture));
    entry.isKept = true;
    // As if shown whole now, so that a screen not yet visited has its pictures waiting for a while.
    entry.lastWholeFrame = frame_;
  }
}

bool TextureCache::isSpared(const Entry& entry) const {
  return entry.isKept && frame_ - entry.lastWholeFrame <= kSparedFrames;
}

void TextureCache::makeRoom(std::size_t budget) {
  if (bytes_ <= budget) return;
  std::vector<const Picture*> unseen;
  for (const auto& [picture, entry] : entries_) {
    if (entry.lastFrame != frame_ && !entry.isDecoding) unseen.push_back(picture);
  }
  std::ranges::sort(unseen, {}, [this](const Picture* picture) {
    const Entry& entry = entries_.at(picture);
    return std::tuple(isSpared(entry), entry.lastFrame, pixelCount(picture));
  });
  for (const Picture* picture : unseen) {
    if (bytes_ <= budget) return;
    bytes_ -= entries_.extract(picture).mapped().ladder.bytes();
  }
}

}  // namespace beltsim
