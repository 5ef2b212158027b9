#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "backends/sdl/canvas.h"
#include "backends/sdl/crew.h"
#include "backends/sdl/surround.h"
#include "runtime/compositor.h"
#include "runtime/owned.h"

namespace beltsim {

// For a machine without a graphics card: composites the frame on all cores, in bands, paints the bars that
// carry it on beside it, and hands the renderer the finished picture of the whole window.
class CpuCanvas final : public Canvas {
 public:
  explicit CpuCanvas(SDL_Renderer& renderer) : renderer_(renderer) {}

  bool draw(const Scene& scene, TextureCache& textures, const Viewport& viewport) override;

 private:
  Pixels lockFrame(int width, int height);
  // `stage` is the part of `frame` that the stage fills.
  void paintBars(const Pixels& frame, const Pixels& stage, const Viewport& viewport);

  SDL_Renderer& renderer_;
  Owned<SDL_Texture, SDL_DestroyTexture> frame_;
  SDL_Point frameSize_{};
  std::vector<std::uint32_t> copy_;  // the stage in small, for the bars
  std::vector<Layer> layers_;
  Crew crew_;
};

}  // namespace beltsim
