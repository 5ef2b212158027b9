#pragma once

#include <SDL.h>

#include <span>

#include "runtime/sdl/texture_cache.h"
#include "runtime/sdl/viewport.h"
#include "runtime/sprite.h"

namespace beltsim {

// Paints scenes with an SDL renderer. Without a graphics card a frame costs as much as the pixels that it
// touches, so whatever cannot be seen is left out.
class Painter {
 public:
  // `pictures` are all that may ever be shown.
  Painter(SDL_Renderer& renderer, std::span<const Picture> pictures);

  // The caller presents the frame.
  void paint(const Scene& scene, const Viewport& viewport);
  // Does a step of the work in the background. Returns whether the last scene can now be painted sharper.
  bool advance() { return textures_.advance(); }

 private:
  void paintSprite(const Sprite& sprite, const Matrix& stageToPixels);
  SDL_BlendMode blendMode(const Sprite& sprite) const;
  SDL_Color vertexColour(const Sprite& sprite) const;

  SDL_Renderer& renderer_;
  // Premultiplied colours scale without dark fringes. Only SDL's own software renderer cannot blend them.
  bool isPremultiplied_;
  TextureCache textures_;
  Scene seen_;
};

}  // namespace beltsim
