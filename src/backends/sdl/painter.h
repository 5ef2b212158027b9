#pragma once

#include <SDL.h>

#include <memory>
#include <span>

#include "backends/sdl/canvas.h"

namespace beltsim {

// Paints scenes for an SDL renderer: with the graphics card if it has one behind it, else with the processor.
class Painter {
 public:
  // `pictures` are all that may ever be shown. The log hears when memory runs short.
  Painter(SDL_Renderer& renderer, std::span<const Picture> pictures, Log& log);

  // The caller presents the frame.
  void paint(const Scene& scene, const Viewport& viewport);
  // Gets pictures that are about to be shown ready in the background.
  void expect(std::span<const Picture* const> pictures) { textures_.expect(pictures); }
  // Does a step of the work in the background. Returns whether the last scene can now be painted sharper,
  // or more of it painted.
  bool advance() { return textures_.advance() || !isWhole_; }

 private:
  SDL_Renderer& renderer_;
  TextureCache textures_;
  std::unique_ptr<Canvas> canvas_;
  bool isWhole_ = true;
};

}  // namespace beltsim
