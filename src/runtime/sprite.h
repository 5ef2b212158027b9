#pragma once

#include <algorithm>
#include <vector>

#include "runtime/assets.h"
#include "runtime/geometry.h"

namespace beltsim {

// Factors from 0 to 1 that a picture's channels are multiplied by.
struct Colour {
  float red = 1;
  float green = 1;
  float blue = 1;
  float alpha = 1;

  Colour operator*(const Colour& other) const {
    return {red * other.red, green * other.green, blue * other.blue, alpha * other.alpha};
  }
  bool operator==(const Colour&) const = default;
};

// One picture to paint: its bounds are taken to the stage by `transform`.
struct Sprite {
  const Picture* picture = nullptr;
  Matrix transform;
  Colour colour;
  bool isLight = false;  // added to what is under it, instead of covering it

  // The factors for a picture with premultiplied colours. Light is colour that covers nothing.
  Colour premultipliedColour() const {
    const auto share = [this](float factor) { return std::clamp(factor * colour.alpha, 0.0F, 1.0F); };
    return {share(colour.red), share(colour.green), share(colour.blue), isLight ? 0 : share(1)};
  }
  bool operator==(const Sprite&) const = default;
};

// All that is seen at one moment, from the back to the front, over black. Equal scenes look the same,
// so a painter that is handed the last one again has nothing to do.
using Scene = std::vector<Sprite>;

}  // namespace beltsim
