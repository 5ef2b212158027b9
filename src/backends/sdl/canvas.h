#pragma once

#include "backends/sdl/texture_cache.h"
#include "backends/sdl/viewport.h"
#include "runtime/sprite.h"

namespace beltsim {

// A way to get sprites into the stage's part of a renderer.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // The textures have been prepared for this scene. Returns false when a texture found no memory on the
  // graphics card, and is to be tried again with the next paint.
  virtual bool draw(const Scene& scene, TextureCache& textures, const Viewport& viewport) = 0;
};

}  // namespace beltsim
