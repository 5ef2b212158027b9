#pragma once

#include <SDL.h>

#include <vector>

#include "runtime/compositor.h"
#include "runtime/owned.h"
#include "runtime/sdl/canvas.h"
#include "runtime/sdl/crew.h"
#include "runtime/sdl/surround.h"

namespace beltsim {

// For a machine without a graphics card: composites the frame on all cores, in bands, and hands the renderer
// the finished picture, and beside it the bars that carry it on.
class CpuCanvas final : public Canvas {
 public:
  explicit CpuCanvas(SDL_Renderer& renderer) : renderer_(renderer) {}

  void draw(const Scene& scene, TextureCache& textures, const Viewport& viewport) override;

 private:
  Pixels lockFrame(int width, int height);
  void copyEdges(const Pixels& frame, const Viewport& viewport);

  SDL_Renderer& renderer_;
  Owned<SDL_Texture, SDL_DestroyTexture> frame_;
  SDL_Point frameSize_{};
  Owned<SDL_Texture, SDL_DestroyTexture> copy_;  // the stage in small, for the bars
  SDL_Point copySize_{};
  std::vector<Layer> layers_;
  Crew crew_;
};

}  // namespace beltsim
