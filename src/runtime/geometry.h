#pragma once

#include <optional>

namespace beltsim {

// The stage, in the units that every position, picture and tap is given in.
inline constexpr float kStageWidth = 2048;
inline constexpr float kStageHeight = 1152;

struct Point {
  float x = 0;
  float y = 0;

  bool operator==(const Point&) const = default;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float right() const { return x + width; }
  float bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  Rect united(const Rect& other) const;
  Rect intersected(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

inline constexpr Rect kStageRect{0, 0, kStageWidth, kStageHeight};

// A 2-D affine transform: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
  float a = 1;
  float b = 0;
  float c = 0;
  float d = 1;
  float tx = 0;
  float ty = 0;

  static Matrix translation(Point by) { return {.tx = by.x, .ty = by.y}; }
  static Matrix scalingAbout(Point fixed, float factor);

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The upright box around the transformed rectangle.
  Rect apply(const Rect& rect) const;
  // Empty when the transform flattens the plane.
  std::optional<Matrix> inverse() const;

  // `inner` is applied first.
  Matrix operator*(const Matrix& inner) const;
  bool operator==(const Matrix&) const = default;
};

}  // namespace beltsim
