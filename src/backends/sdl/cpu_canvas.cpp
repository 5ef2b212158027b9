/*
 * Builds the window's picture in the memory of one streaming texture. Drawing gathers the layers
 * in scene order, composites them into the stage's part of the locked frame, adds the bars, and
 * only then unlocks the frame and copies it to the renderer. The crew shares out both the
 * compositing and the bars.
 */
#include "backends/sdl/cpu_canvas.h"

#include <algorithm>

#include "backends/sdl/subsystem.h"

namespace beltsim {
namespace {

// Few enough that a band stays in the core's cache while one layer after another goes over it.
constexpr int kBandRows = 8;

}  // namespace

bool CpuCanvas::draw(const Scene& scene, TextureCache& textures, const Viewport& viewport) {
  layers_.clear();
  for (const Sprite& sprite : scene) {
    if (const Texture* texture = textures.textureFor(sprite)) layers_.push_back({sprite, texture->pixels()});
  }
  const Pixels frame = lockFrame(viewport.window().x, viewport.window().y);
  const auto& [x, y, width, height] = viewport.pixels();
  const Pixels stage = frame.within(x, y, width, height);
  // Rounding up keeps the last rows: a stage 1083 rows high makes 136 bands, and the last, from
  // row 1080, ends at 1083.
  crew_.share((stage.height + kBandRows - 1) / kBandRows, [&](int band) {
    composite(layers_, stage, band * kBandRows, std::min((band + 1) * kBandRows, stage.height));
  });
  // The bars are made from the finished stage, so this must wait until every band is done.
  paintBars(frame, stage, viewport);
  SDL_UnlockTexture(frame_.get());
  const SDL_Rect window{0, 0, viewport.window().x, viewport.window().y};
  SDL_RenderCopy(&renderer_, frame_.get(), nullptr, &window);
  return true;
}

// Only the cells along the bars are worked out.
void CpuCanvas::paintBars(const Pixels& frame, const Pixels& stage, const Viewport& viewport) {
  if (viewport.bars().empty()) return;
  const Surround surround(viewport);
  const SDL_Point size = surround.copySize();
  copy_.resize(static_cast<std::size_t>(size.x) * size.y);
  const Pixels copy{copy_.data(), size.x, size.y, size.x};
  // A task for each row of cells.
  std::vector<SDL_Rect> rows;
  for (const Bar& bar : viewport.bars()) {
    const SDL_Rect cells = surround.cellsFor(bar);
    for (int row = cells.y; row < cells.y + cells.h; ++row) rows.push_back({cells.x, row, cells.w, 1});
  }
  // Each task writes only its own cells of the copy, so the tasks need no lock.
  crew_.share(static_cast<int>(rows.size()), [&](int task) {
    const SDL_Rect& row = rows[task];
    shrink(stage, surround.cellPixels(), row.x, row.y, copy.within(row.x, row.y, row.w, 1));
  });
  surround.paint(copy, frame, crew_);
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
