#include "runtime/sdl/cpu_canvas.h"

#include <algorithm>

#include "runtime/sdl/subsystem.h"

namespace beltsim {
namespace {

// Few enough that a band stays in the core's cache while one layer after another goes over it.
constexpr int kBandRows = 8;

}  // namespace

void CpuCanvas::draw(const Scene& scene, TextureCache& textures, const Viewport& viewport) {
  layers_.clear();
  for (const Sprite& sprite : scene) {
    if (const Texture* texture = textures.textureFor(sprite)) layers_.push_back({sprite, texture->pixels()});
  }
  const Pixels frame = lockFrame(viewport.pixels().w, viewport.pixels().h);
  crew_.share((frame.height + kBandRows - 1) / kBandRows, [&](int band) {
    composite(layers_, frame, band * kBandRows, std::min((band + 1) * kBandRows, frame.height));
  });
  SDL_UnlockTexture(frame_.get());
  SDL_RenderCopy(&renderer_, frame_.get(), nullptr, &viewport.pixels());
}

Pixels CpuCanvas::lockFrame(int width, int height) {
  if (width != frameSize_.x || height != frameSize_.y) {
    frame_.reset(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, width, height));
    frameSize_ = {width, height};
  }
  SDL_Surface* surface = nullptr;
  if (SDL_LockTextureToSurface(frame_.get(), nullptr, &surface) != 0) throwSdlError("No room for a frame");
  return pixelsOf(*surface);
}

}  // namespace beltsim
