/*
 * Holds a picture's pixels in a surface until the first upload moves them into a texture, which
 * belongs to that one renderer.
 */
#include "runtime/sdl/texture.h"

#include <utility>

namespace beltsim {

Pixels pixelsOf(const SDL_Surface& surface) {
  // Rows may be padded, so the step is counted from the pitch: 1024 bytes make 256 pixels.
  return {static_cast<std::uint32_t*>(surface.pixels), surface.w, surface.h,
          surface.pitch / surface.format->BytesPerPixel};
}

Texture::Texture(Bitmap bitmap)
    : width_(bitmap->w),
      bytes_(static_cast<std::size_t>(bitmap->pitch) * bitmap->h),
      bitmap_(std::move(bitmap)),
      shown_(beltsim::shownColumns(pixelsOf(*bitmap_))) {}

SDL_Texture* Texture::uploadedTo(SDL_Renderer& renderer) {
  if (const Bitmap bitmap = std::move(bitmap_)) {
    uploaded_.reset(SDL_CreateTextureFromSurface(&renderer, bitmap.get()));
    shown_ = {};
    SDL_SetTextureScaleMode(uploaded_.get(), SDL_ScaleModeLinear);
  }
  return uploaded_.get();
}

}  // namespace beltsim
