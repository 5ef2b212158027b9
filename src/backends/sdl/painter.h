#pragma once

#include <SDL.h>

#include <memory>
#include <span>

#include "backends/sdl/canvas.h"

namespace beltsim {

// Paints scenes for an SDL renderer: with the graphics card if it has one behind it, else with the processor.
class Painter {
 public:
  // `pictures` are all that may ever be shown. The log hears of a picture that cannot be decoded, and the
  // clock times the pauses before it is tried again. A test may make the decoding fail.
  Painter(SDL_Renderer& renderer, std::span<const Picture> pictures, Log& log, const Clock& clock,
          DecoderTools tools = {});

  // The caller presents the frame.
  void paint(const Scene& scene, const Viewport& viewport);
  // Gets pictures that are about to be shown ready in the background.
  void expect(std::span<const Picture* const> pictures) { textures_.expect(pictures); }
  // Does a step of the work in the background. Returns whether the last scene can now be painted sharper,
  // or more of it painted.
  bool advance() { return textures_.advance() || !isWhole_; }
  // When advance() is next due, to try a picture again; Time::max() when it can wait for the next frame.
  Time nextDue() const { return textures_.nextDue(); }

 private:
  SDL_Renderer& renderer_;
  TextureCache textures_;
  std::unique_ptr<Canvas> canvas_;
  bool isWhole_ = true;
};

}  // namespace beltsim
