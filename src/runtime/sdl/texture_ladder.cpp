/*
 * Wraps a picture's bitmaps, largest first, and picks the one to draw from.
 */
#include "runtime/sdl/texture_ladder.h"

#include <utility>

namespace beltsim {

TextureLadder::TextureLadder(std::vector<Bitmap> bitmaps) {
  for (Bitmap& bitmap : bitmaps) {
    bytes_ += static_cast<std::size_t>(bitmap->pitch) * bitmap->h;
    rungs_.emplace_back(std::move(bitmap));
  }
}

Texture* TextureLadder::textureFor(float drawnWidth) {
  if (empty()) return nullptr;
  Texture* best = &rungs_.front();
  for (Texture& rung : rungs_) {
    // With widths 800, 400 and 200, drawing at 430 takes 400, which stretches to 440.
    if (rung.width() * kMostStretch >= drawnWidth) best = &rung;
  }
  return best;
}

}  // namespace beltsim
