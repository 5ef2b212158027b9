#include "runtime/sdl/texture_ladder.h"

#include <utility>

namespace beltsim {

TextureLadder::TextureLadder(std::vector<Bitmap> bitmaps) {
  for (Bitmap& bitmap : bitmaps) {
    bytes_ += static_cast<std::size_t>(bitmap->pitch) * bitmap->h;
    rungs_.push_back({bitmap->w, std::move(bitmap)});
  }
}

SDL_Texture* TextureLadder::textureFor(float drawnWidth, SDL_Renderer& renderer) {
  if (empty()) return nullptr;
  Rung* best = &rungs_.front();
  for (Rung& rung : rungs_) {
    if (rung.width * kMostStretch >= drawnWidth) best = &rung;
  }
  if (const Bitmap bitmap = std::move(best->bitmap)) {
    best->texture.reset(SDL_CreateTextureFromSurface(&renderer, bitmap.get()));
    SDL_SetTextureScaleMode(best->texture.get(), SDL_ScaleModeLinear);
  }
  return best->texture.get();
}

}  // namespace beltsim
