#pragma once

#include <SDL.h>

#include "runtime/compositor.h"
#include "runtime/owned.h"

namespace beltsim {

using Bitmap = Owned<SDL_Surface, SDL_FreeSurface>;

// The surface must have 32 bits to the pixel.
Pixels pixelsOf(const SDL_Surface& surface);

// A picture's pixels at one size. They are either read where they are, or moved to a graphics card.
class Texture {
 public:
  explicit Texture(Bitmap bitmap);

  int width() const { return width_; }
  // Not once they have been uploaded.
  Pixels pixels() const { return pixelsOf(*bitmap_); }
  // Uploads them the first time.
  SDL_Texture* uploadedTo(SDL_Renderer& renderer);

 private:
  int width_;
  Bitmap bitmap_;
  Owned<SDL_Texture, SDL_DestroyTexture> uploaded_;
};

}  // namespace beltsim
