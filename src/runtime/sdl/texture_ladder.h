#pragma once

#include <cstddef>
#include <vector>

#include "runtime/sdl/texture.h"

namespace beltsim {

// One picture at several sizes, each half the one before. A renderer blends only the four nearest pixels,
// so a texture drawn at under half its size sparkles, and SDL has no mipmaps to prevent that.
class TextureLadder {
 public:
  // A texture stretched this little still looks sharp.
  static constexpr float kMostStretch = 1.1F;

  TextureLadder() = default;
  explicit TextureLadder(std::vector<Bitmap> bitmaps);

  bool empty() const { return rungs_.empty(); }
  std::size_t bytes() const { return bytes_; }

  // The smallest texture that is sharp at this width, or else the largest; null if there is none.
  Texture* textureFor(float drawnWidth);

 private:
  std::vector<Texture> rungs_;
  std::size_t bytes_ = 0;
};

}  // namespace beltsim
