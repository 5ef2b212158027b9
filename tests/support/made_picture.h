/*
 * Asks the function for each pixel, row by row, encodes them as lossless WebP in memory and
 * describes the result as a Picture.
 */
#pragma once

#include <webp/encode.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/assets.h"
#include "runtime/owned.h"

namespace beltsim {

// A picture made by a test, one pixel to the stage unit, from a function that gives 0xAARRGGBB.
class MadePicture {
 public:
  MadePicture(int width, int height, const std::function<std::uint32_t(int x, int y)>& colourAt) {
    std::vector<std::uint32_t> pixels;
    bool isOpaque = true;
    for (int i = 0; i < width * height; ++i) {
      isOpaque &= pixels.emplace_back(colourAt(i % width, i / width)) >> 24 == 0xff;
    }
    std::uint8_t* bytes = nullptr;
    // On a little-endian machine 0xAARRGGBB lies in memory as blue, green, red, alpha, the order
    // that this encoder reads.
    const std::size_t size = WebPEncodeLosslessBGRA(reinterpret_cast<std::uint8_t*>(pixels.data()), width,
                                                    height, width * 4, &bytes);
    webp_.reset(bytes);
    const Rect bounds{0, 0, static_cast<float>(width), static_cast<float>(height)};
    picture = {"made", {bytes, size}, bounds, width, height, isOpaque};
  }
  MadePicture(int width, int height, std::uint32_t colour)
      : MadePicture(width, height, [colour](int, int) { return colour; }) {}

  Picture picture;

 private:
  // Owns the bytes that picture.webp points into, so a copy of the picture must not outlive this
  // object.
  Owned<std::uint8_t, WebPFree> webp_;
};

}  // namespace beltsim
