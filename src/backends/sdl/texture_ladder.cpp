/*
 * Picks among one picture's textures by walking them from widest to narrowest, which relies on the
 * widths falling from front to back.
 */
#include "backends/sdl/texture_ladder.h"

#include <algorithm>
#include <utility>

namespace beltsim {

TextureLadder::TextureLadder(std::vector<Texture> rungs) : rungs_(std::move(rungs)) {
  for (const Texture& rung : rungs_) bytes_ += rung.bytes();
}

bool TextureLadder::wantsSmallerFor(float drawnWidth) const {
  // Narrower than this, a texture is not worth halving.
  constexpr float kFewestColumns = 8;
  return !empty() &&
         static_cast<float>(rungs_.back().width()) > std::max(2 * drawnWidth * kMostStretch, kFewestColumns);
}

void TextureLadder::addSmaller(std::vector<Texture> rungs) {
  for (Texture& rung : rungs) {
    // The back moves with each one added, so equal or wider ones are dropped and the widths keep
    // falling.
    if (!empty() && rung.width() >= rungs_.back().width()) continue;
    bytes_ += rung.bytes();
    rungs_.push_back(std::move(rung));
  }
}

Texture* TextureLadder::textureFor(float drawnWidth) {
  if (empty()) return nullptr;
  Texture* best = &rungs_.front();
  // With widths 400, 200 and 100 and a sprite 210 wide, 200 stretches to 220 and wins, while 100
  // reaches only 110.
  for (Texture& rung : rungs_) {
    if (rung.width() * kMostStretch >= drawnWidth) best = &rung;
  }
  return best;
}

}  // namespace beltsim
