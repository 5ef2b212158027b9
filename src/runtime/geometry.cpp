/*
 * Combines rectangles and 2-D affine transforms by value, leaving the operands as they were.
 */
#include "runtime/geometry.h"

#include <algorithm>
#include <cmath>

namespace beltsim {

// An empty operand adds nothing, not even its position, so a union can be built up from a default
// Rect.
Rect Rect::united(const Rect& other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  const float left = std::min(x, other.x);
  const float top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

// Rectangles that lie apart give a negative size, which empty() reports: spans 0 to 10 and 20 to
// 30 give 10 - 20 = -10.
Rect Rect::intersected(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float top = std::max(y, other.y);
  return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
}

Matrix Matrix::scalingAbout(Point fixed, float factor) {
  return {.a = factor, .d = factor, .tx = fixed.x * (1 - factor), .ty = fixed.y * (1 - factor)};
}

// The centre maps to the centre, and the absolute terms add up both sides' reach, so a quarter
// turn swaps width and height.
Rect Matrix::apply(const Rect& rect) const {
  const Point middle = apply(rect.centre());
  const float width = std::abs(a) * rect.width + std::abs(c) * rect.height;
  const float height = std::abs(b) * rect.width + std::abs(d) * rect.height;
  return {middle.x - width / 2, middle.y - height / 2, width, height};
}

std::optional<Matrix> Matrix::inverse() const {
  const float det = a * d - b * c;
  if (std::abs(det) < 1e-9F) return std::nullopt;
  return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix Matrix::operator*(const Matrix& inner) const {
  const Point origin = apply(Point{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

}  // namespace beltsim
