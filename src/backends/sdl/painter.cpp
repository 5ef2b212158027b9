/*
 * Picks one canvas for the renderer at construction, then for each frame prepares the textures at
 * the viewport's scale, clears to black and lets the canvas draw.
 */
#include "backends/sdl/painter.h"

#include <utility>

#include "backends/sdl/cpu_canvas.h"
#include "backends/sdl/gpu_canvas.h"

namespace beltsim {
namespace {

std::unique_ptr<Canvas> canvasFor(SDL_Renderer& renderer) {
  if (GpuCanvas::suits(renderer)) return std::make_unique<GpuCanvas>(renderer);
  return std::make_unique<CpuCanvas>(renderer);
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, std::span<const Picture> pictures, Log& log, const Clock& clock,
                 DecoderTools tools)
    : renderer_(renderer),
      textures_(pictures, log, clock, TextureCache::kDefaultBudget, std::move(tools)),
      canvas_(canvasFor(renderer)) {}

void Painter::paint(const Scene& scene, const Viewport& viewport) {
  textures_.prepare(scene, viewport.scale());
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&renderer_);
  // While this is false, advance() keeps returning true, so a scene drawn in part is not taken for
  // finished.
  isWhole_ = canvas_->draw(scene, textures_, viewport);
}

}  // namespace beltsim
