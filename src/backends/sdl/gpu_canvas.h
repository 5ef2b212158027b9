#pragma once

#include <SDL.h>

#include <vector>

#include "backends/sdl/canvas.h"
#include "runtime/owned.h"

namespace beltsim {

// Hands each sprite to the renderer as two triangles. Where the window leaves bars beside the stage, the
// stage is drawn into a texture first, which is halved and halved again on the card for the bars' blur.
class GpuCanvas final : public Canvas {
 public:
  // Whether the renderer can blend premultiplied colours. SDL's own software renderer cannot.
  static bool suits(SDL_Renderer& renderer);

  explicit GpuCanvas(SDL_Renderer& renderer) : renderer_(renderer) {}

  bool draw(const Scene& scene, TextureCache& textures, const Viewport& viewport) override;

 private:
  using Target = Owned<SDL_Texture, SDL_DestroyTexture>;

  bool drawScene(const Scene& scene, TextureCache& textures, const Matrix& stageToPixels);
  void drawSprite(const Sprite& sprite, SDL_Texture* texture, const Matrix& stageToPixels);
  bool drawWithBars(const Scene& scene, TextureCache& textures, const Viewport& viewport);
  // The stage and each of its halvings, made again when the stage changes size.
  void prepareTargets(const Viewport& viewport);

  SDL_Renderer& renderer_;
  std::vector<Target> targets_;
  SDL_Point stageSize_{};
};

}  // namespace beltsim
