/*
 * Composites a scene into a streaming texture in memory and has the renderer copy that to the
 * viewport's rectangle. draw gathers the layers, locks the frame, shares its rows out as bands,
 * and then fills a small second texture from the finished pixels for the bars around the stage.
 * Both textures are kept from one draw to the next and made anew when their size changes.
 */
#include "runtime/sdl/cpu_canvas.h"

#include <algorithm>

#include "runtime/sdl/subsystem.h"
#include "runtime/sdl/texture.h"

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
  // Rounded up, so that leftover rows get a band of their own: 1083 rows make 136 bands, and
  // std::min ends the last one after 3 rows.
  crew_.share((frame.height + kBandRows - 1) / kBandRows, [&](int band) {
    composite(layers_, frame, band * kBandRows, std::min((band + 1) * kBandRows, frame.height));
  });
  // Has to come after the bands are done and before the unlock, since it reads the frame's pixels.
  copyEdges(frame, viewport);
  SDL_UnlockTexture(frame_.get());
  SDL_RenderCopy(&renderer_, frame_.get(), nullptr, &viewport.pixels());
  if (copy_ && !viewport.bars().empty()) Surround(viewport).draw(renderer_, *copy_);
}

// Only the cells along the bars are worked out, from the frame while it is still in reach.
void CpuCanvas::copyEdges(const Pixels& frame, const Viewport& viewport) {
  const std::vector<Bar> bars = viewport.bars();
  if (bars.empty()) return;
  const Surround surround(viewport);
  const SDL_Point size = surround.copySize();
  if (size.x != copySize_.x || size.y != copySize_.y) {
    copy_.reset(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
    copySize_ = size;
  }
  for (const Bar& bar : bars) {
    const SDL_Rect cells = surround.cellsFor(bar);
    SDL_Surface* surface = nullptr;
    if (SDL_LockTextureToSurface(copy_.get(), &cells, &surface) != 0) return;
    // The locked surface begins at the bar's first cell, not at the corner of the copy, so shrink
    // is also told where that cell lies.
    shrink(frame, surround.cellPixels(), cells.x, cells.y, pixelsOf(*surface));
    SDL_UnlockTexture(copy_.get());
  }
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
