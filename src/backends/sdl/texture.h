#pragma once

#include <SDL.h>

#include <cstddef>
#include <span>
#include <vector>

#include "runtime/compositor.h"
#include "runtime/owned.h"

namespace beltsim {

void freeBitmap(SDL_Surface* surface);
using Bitmap = Owned<SDL_Surface, freeBitmap>;

// 32 bits to the pixel, premultiplied. Null when there is no memory for it.
Bitmap makeBitmap(int width, int height);

// The surface must have 32 bits to the pixel.
Pixels pixelsOf(const SDL_Surface& surface);

// A picture's pixels at one size. They are either read where they are, or moved to a graphics card.
class Texture {
 public:
  // Looks over every pixel, so it is made where the picture is decoded.
  explicit Texture(Bitmap bitmap);

  int width() const { return width_; }
  // Of its pixels, wherever they are.
  std::size_t bytes() const { return bytes_; }
  // Not once they have been uploaded.
  Pixels pixels() const { return pixelsOf(*bitmap_); }
  std::span<const Columns> shownColumns() const { return shown_; }
  // Uploads them the first time. Null while the card has no memory for them.
  SDL_Texture* uploadedTo(SDL_Renderer& renderer);

 private:
  int width_;
  std::size_t bytes_;
  Bitmap bitmap_;
  std::vector<Columns> shown_;
  Owned<SDL_Texture, SDL_DestroyTexture> uploaded_;
};

}  // namespace beltsim
