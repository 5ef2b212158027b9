#pragma once

#include <SDL.h>

#include <vector>

#include "runtime/compositor.h"
#include "runtime/owned.h"
#include "runtime/sdl/canvas.h"
#include "runtime/sdl/crew.h"

namespace beltsim {

// For a machine without a graphics card: composites the frame on all cores, in bands, and hands the renderer
// the finished picture.
class CpuCanvas final : public Canvas {
 public:
  explicit CpuCanvas(SDL_Renderer& renderer) : renderer_(renderer) {}

  void draw(const Scene& scene, TextureCache& textures, const Viewport& viewport) override;

 private:
  Pixels lockFrame(int width, int height);

  SDL_Renderer& renderer_;
  Owned<SDL_Texture, SDL_DestroyTexture> frame_;
  SDL_Point frameSize_{};
  std::vector<Layer> layers_;
  Crew crew_;
};

}  // namespace beltsim
