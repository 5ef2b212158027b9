#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "backends/sdl/picture_decoder.h"
#include "backends/sdl/texture_ladder.h"
#include "runtime/clock.h"
#include "runtime/log.h"
#include "runtime/sprite.h"

namespace beltsim {

// The textures of the pictures, within a budget of memory.
//
// Small pictures are decoded when a frame first needs them, all at once, and those unseen for longest make
// room. The largest would cost a frame each, so they are decoded ahead of need, in the background, and kept
// for as long as they are not left unshown for a while. A picture that grows on screen is decoded again in
// the background while the size at hand stands in, and so is a smaller size for one that shrinks. A picture
// whose decoding fails is asked for again in the background, after a pause that grows, for as long as it is
// on screen; one that has left the screen is let go, and asked for afresh when it comes back.
class TextureCache {
 public:
  static constexpr std::size_t kDefaultBudget = 60 << 20;

  // `pictures` are all that may ever be shown. The log hears of each picture that cannot be decoded, once.
  // The clock times the pauses before a picture is tried again.
  TextureCache(std::span<const Picture> pictures, Log& log, const Clock& clock,
               std::size_t budget = kDefaultBudget, DecoderTools tools = {});

  // Makes every sprite drawable, at `scale` pixels to the stage unit.
  void prepare(std::span<const Sprite> sprites, float scale);
  // Starts decoding, in the background, pictures that are about to be shown.
  void expect(std::span<const Picture* const> pictures);
  // For a sprite that was just prepared. Null when its picture has not been decoded yet.
  Texture* textureFor(const Sprite& sprite);
  // Takes in the pictures from the background and starts on the next, and tries again those that are due.
  // Returns whether the sprites that were last prepared can now be drawn sharper, or drawn at all.
  bool advance();
  // When advance() is next due to try a picture again; Time::max() when none waits.
  Time nextDue() const;

  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    TextureLadder ladder;
    int requestedWidth = 0;
    std::int64_t lastFrame = 0;
    std::int64_t lastWholeFrame = 0;
    bool isDecoding = false;
    bool isKept = false;
    // The decodings that have failed in a row. The last is tried again at `retryAt`, if it is on screen then.
    int failures = 0;
    Time retryAt{};
    int askedWidth = 0;
    int askedHalvings = 0;

    bool isWaiting() const { return failures > 0 && !isDecoding; }
  };

  float restingWidth(const Picture& picture) const;
  float drawnWidth(const Sprite& sprite) const;
  int widthToDecode(const Picture& picture, float drawnWidth) const;
  Entry& request(const Picture& picture, float drawnWidth);
  void ask(Entry& entry, const Picture& picture, int width, int halvings);
  void retry();
  Entry& accept(DecodedPicture decoded);
  void decodeAhead();
  bool isSpared(const Entry& entry) const;
  void makeRoom() { makeRoom(budget_); }
  void makeRoom(std::size_t budget);

  Log& log_;
  const Clock& clock_;
  std::size_t budget_;
  std::unordered_map<const Picture*, Entry> entries_;
  std::vector<const Picture*> toDecodeAhead_;  // backdrops last, and before them the largest
  std::size_t bytes_ = 0;
  std::int64_t frame_ = 0;
  float scale_ = 0;
  int decoding_ = 0;
  // Those whose decoding failed, and any that have since been let go or asked for again.
  std::vector<const Picture*> failed_;
  std::unordered_set<const Picture*> named_;  // in the log
  PictureDecoder decoder_;
};

}  // namespace beltsim
