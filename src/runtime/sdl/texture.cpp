#include "runtime/sdl/texture.h"

#include <utility>

namespace beltsim {

Pixels pixelsOf(const SDL_Surface& surface) {
  return {static_cast<std::uint32_t*>(surface.pixels), surface.w, surface.h,
          surface.pitch / surface.format->BytesPerPixel};
}

Texture::Texture(Bitmap bitmap) : width_(bitmap->w), bitmap_(std::move(bitmap)) {}

SDL_Texture* Texture::uploadedTo(SDL_Renderer& renderer) {
  if (const Bitmap bitmap = std::move(bitmap_)) {
    uploaded_.reset(SDL_CreateTextureFromSurface(&renderer, bitmap.get()));
    SDL_SetTextureScaleMode(uploaded_.get(), SDL_ScaleModeLinear);
  }
  return uploaded_.get();
}

}  // namespace beltsim
