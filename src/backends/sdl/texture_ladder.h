#pragma once

#include <cstddef>
#include <vector>

#include "backends/sdl/texture.h"

namespace beltsim {

// One picture at several sizes, the largest first. A renderer blends only the four nearest pixels, so a
// texture drawn at under half its size sparkles, and SDL has no mipmaps to prevent that.
class TextureLadder {
 public:
  // A texture stretched this little still looks sharp.
  static constexpr float kMostStretch = 1.1F;

  TextureLadder() = default;
  explicit TextureLadder(std::vector<Texture> rungs);

  bool empty() const { return rungs_.empty(); }
  std::size_t bytes() const { return bytes_; }
  int smallest() const { return rungs_.back().width(); }
  // Drawn this narrow, even the smallest texture would sparkle.
  bool wantsSmallerFor(float drawnWidth) const;

  // Takes in textures narrower than any it has.
  void addSmaller(std::vector<Texture> rungs);

  // The smallest texture that is sharp at this width, or else the largest; null if there is none.
  Texture* textureFor(float drawnWidth);

 private:
  std::vector<Texture> rungs_;
  std::size_t bytes_ = 0;
};

}  // namespace beltsim
