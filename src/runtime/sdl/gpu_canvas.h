#pragma once

#include <SDL.h>

#include "runtime/sdl/canvas.h"

namespace beltsim {

// Hands each sprite to the renderer as two triangles.
class GpuCanvas final : public Canvas {
 public:
  // Whether the renderer can blend premultiplied colours. SDL's own software renderer cannot.
  static bool suits(SDL_Renderer& renderer);

  explicit GpuCanvas(SDL_Renderer& renderer) : renderer_(renderer) {}

  void draw(const Scene& scene, TextureCache& textures, const Viewport& viewport) override;

 private:
  void drawSprite(const Sprite& sprite, SDL_Texture* texture, const Matrix& stageToPixels);

  SDL_Renderer& renderer_;
};

}  // namespace beltsim
