#include "backends/sdl/texture.h"

#include <sys/mman.h>

#include <cstddef>
#include <utility>

namespace beltsim {
namespace {

// Pictures come and go all the time, from several threads. A large one has pages of its own, so that the
// memory goes back to the system when it makes room, and is not kept by a heap that holds it for later.
constexpr std::size_t kLeastMappedBytes = 64 << 10;
// Marks a surface whose pixels are mapped.
char mappedMark;

}  // namespace

Bitmap makeBitmap(int width, int height) {
  const int pitch = width * 4;
  const auto bytes = static_cast<std::size_t>(pitch) * height;
  if (bytes < kLeastMappedBytes) {
    return Bitmap(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_BGRA32));
  }
  void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pixels == MAP_FAILED) return nullptr;
  Bitmap bitmap(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_BGRA32));
  if (!bitmap) {
    munmap(pixels, bytes);
    return nullptr;
  }
  bitmap->userdata = &mappedMark;
  return bitmap;
}

void freeBitmap(SDL_Surface* surface) {
  if (surface == nullptr) return;
  if (surface->userdata == &mappedMark) {
    munmap(surface->pixels, static_cast<std::size_t>(surface->pitch) * surface->h);
  }
  SDL_FreeSurface(surface);
}

Pixels pixelsOf(const SDL_Surface& surface) {
  return {static_cast<std::uint32_t*>(surface.pixels), surface.w, surface.h,
          surface.pitch / surface.format->BytesPerPixel};
}

Texture::Texture(Bitmap bitmap)
    : width_(bitmap->w),
      bytes_(static_cast<std::size_t>(bitmap->pitch) * bitmap->h),
      bitmap_(std::move(bitmap)),
      shown_(beltsim::shownColumns(pixelsOf(*bitmap_))) {}

SDL_Texture* Texture::uploadedTo(SDL_Renderer& renderer) {
  if (bitmap_) {
    uploaded_.reset(SDL_CreateTextureFromSurface(&renderer, bitmap_.get()));
    if (!uploaded_) return nullptr;
    bitmap_.reset();
    shown_ = {};
    SDL_SetTextureScaleMode(uploaded_.get(), SDL_ScaleModeLinear);
  }
  return uploaded_.get();
}

}  // namespace beltsim
