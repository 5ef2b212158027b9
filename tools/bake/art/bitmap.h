#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace beltsim {

// A part of a bitmap.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Pixels with straight alpha, on their way from the SVG renderer to the encoder.
class Bitmap {
 public:
  static Bitmap fromPremultiplied(std::span<const std::uint32_t> argb, int width);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::uint8_t* rgba() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }

  // The smallest box around all that shows; without a size when nothing does.
  PixelBox inkedBox() const;
  bool isOpaqueIn(const PixelBox& box) const;
  // The box with a margin all round, as far as the bitmap reaches.
  PixelBox widened(const PixelBox& box, int margin) const;
  Bitmap cropped(const PixelBox& box) const;

  // Gives transparent pixels the colour of their visible neighbours. Filtering mixes them into the edges,
  // where their black would show as a dark fringe.
  void bleedColours();

 private:
  struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
  };

  Bitmap(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}
  const Pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace beltsim
