/*
 * Turns premultiplied pixels into straight ones and readies them for the encoder. A caller finds
 * the inked box, may widen it, crops to it and then bleeds colours into what is left. Boxes passed
 * in have to lie within the bitmap, as pixels are reached by plain index.
 */
#include "bake/art/bitmap.h"

#include <algorithm>

namespace beltsim {

// The span has to hold whole rows without padding, since the height is its size divided by the
// width.
Bitmap Bitmap::fromPremultiplied(std::span<const std::uint32_t> argb, int width) {
  Bitmap bitmap(width, static_cast<int>(argb.size()) / width);
  std::ranges::transform(argb, bitmap.pixels_.begin(), [](std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) return Pixel{};
    // Undoes the premultiplying, rounded to nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128 =
    // 128. The cap holds a channel that is larger than its alpha.
    const auto channel = [&](int shift) {
      return static_cast<std::uint8_t>(std::min(255U, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha));
    };
    return Pixel{channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
  });
  return bitmap;
}

PixelBox Bitmap::inkedBox() const {
  int left = width_;
  int top = height_;
  int right = -1;
  int bottom = -1;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (at(x, y).alpha == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (bottom < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

bool Bitmap::isOpaqueIn(const PixelBox& box) const {
  for (int y = box.y; y < box.y + box.height; ++y) {
    const std::span row(&at(box.x, y), box.width);
    if (std::ranges::any_of(row, [](const Pixel& pixel) { return pixel.alpha != 255; })) return false;
  }
  return true;
}

PixelBox Bitmap::widened(const PixelBox& box, int margin) const {
  const int left = std::max(0, box.x - margin);
  const int top = std::max(0, box.y - margin);
  // The left edge is clamped before the width is taken: x = 1 and width 99 with margin 2 in a
  // bitmap 100 wide give 0 and 100.
  return {left, top, std::min(width_, box.x + box.width + margin) - left,
          std::min(height_, box.y + box.height + margin) - top};
}

Bitmap Bitmap::cropped(const PixelBox& box) const {
  Bitmap part(box.width, box.height);
  for (int y = 0; y < box.height; ++y) {
    std::copy_n(&at(box.x, box.y + y), box.width, &part.pixels_[y * box.width]);
  }
  return part;
}

// A flood outwards from all that shows, so that each pixel takes the nearest colour.
void Bitmap::bleedColours() {
  const int count = width_ * height_;
  std::vector<bool> hasColour(count);
  std::vector<int> queue;
  queue.reserve(count);
  for (int i = 0; i < count; ++i) {
    hasColour[i] = pixels_[i].alpha != 0;
    if (hasColour[i]) queue.push_back(i);
  }
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const int from = queue[next];
    const int x = from % width_;
    // Sideways steps need their own check, as a flat index would wrap into the next row; steps up
    // and down leave the range instead.
    for (const int to :
         {x > 0 ? from - 1 : -1, x + 1 < width_ ? from + 1 : -1, from - width_, from + width_}) {
      if (to < 0 || to >= count || hasColour[to]) continue;
      pixels_[to] = pixels_[from];
      pixels_[to].alpha = 0;
      hasColour[to] = true;
      queue.push_back(to);
    }
  }
}

}  // namespace beltsim
