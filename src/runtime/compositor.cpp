#include "runtime/compositor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <ranges>
#include <vector>

#include "runtime/pixel_batch.h"

namespace beltsim {
namespace {

constexpr float kOne = PixelBatch::kOne;

// The columns from `begin` up to `end`.
struct Run {
  int begin;
  int end;

  // Keeps the columns x for which 0 <= start + step * x < size.
  void keepWithin(float start, float step, int size) {
    if (step == 0) {
      if (start < 0 || start >= size) end = begin;
      return;
    }
    const auto columnOf = [&](float value) {
      return static_cast<int>(std::ceil(std::clamp<float>((value - start) / step, begin, end)));
    };
    const int one = columnOf(0);
    const int other = columnOf(size);
    *this = {std::min(one, other), std::max(one, other)};
  }
};

template <typename Value>
Value load(const std::uint32_t* pixels) {
  Value value;
  std::memcpy(&value, pixels, sizeof value);
  return value;
}

bool isZero(Words words) {
  const auto [a, b, c, d] = std::bit_cast<std::array<std::uint64_t, 4>>(words);
  return (a | b | c | d) == 0;
}

// A batch of pixels, and the one to the right of each.
struct Pairs {
  Words left;
  Words right;
};

Pairs pairsAt(const std::uint32_t* pixels, Ints offsets) {
  using Longs [[gnu::vector_size(sizeof(Words))]] = std::uint64_t;
  const auto pair = [&](int lane) { return load<std::uint64_t>(pixels + offsets[lane]); };
  // In this order no pixel has to cross between the halves of a register, which is slow.
  const auto some = std::bit_cast<Words>(Longs{pair(0), pair(1), pair(4), pair(5)});
  const auto others = std::bit_cast<Words>(Longs{pair(2), pair(3), pair(6), pair(7)});
  return {__builtin_shufflevector(some, others, 0, 2, 8, 10, 4, 6, 12, 14),
          __builtin_shufflevector(some, others, 1, 3, 9, 11, 5, 7, 13, 15)};
}

Ints notBelowZero(Ints values) { return values & ~(values >> 31); }

// Places in a picture, in 256ths of a pixel from the middle of the first. They stay short of the last pixel,
// so that there is always a next one to blend with.
Ints placesOf(Floats positions, int size) {
  const int last = (size - 1) * PixelBatch::kOne - 1;
  const Ints places = __builtin_convertvector(positions * kOne - (kOne - 1) / 2, Ints);
  return last - notBelowZero(last - notBelowZero(places));
}

// The first of the two rows of the picture that sample() blends for a canvas row that starts at `y`.
int rowSampledAt(float y, int height) { return placesOf(Floats{} + y, height)[0] >> 8; }

// Keeps the columns of an upright layer's row that may sample a pixel that is not clear; false when none can.
bool keepShown(Run& run, std::span<const Columns> shown, int row, float start, float step) {
  const Columns& upper = shown[row];
  const Columns& lower = shown[row + 1];
  const bool isUpperClear = upper.first == upper.end;
  const bool isLowerClear = lower.first == lower.end;
  if (isUpperClear && isLowerClear) return false;
  int first = std::min(upper.first, lower.first);
  if (isUpperClear || isLowerClear) first = isUpperClear ? lower.first : upper.first;
  const int end = std::max(upper.end, lower.end);
  // A sample blends a pixel with the next, so a column may look at one pixel before the first; one more on
  // each side leaves room for rounding.
  constexpr float kMargin = 1.5F;
  run.keepWithin(start - (static_cast<float>(first) - kMargin), step, end - first + 3);
  return run.begin < run.end;
}

// The picture's colours at a batch of positions, each blended from the four nearest pixels. Empty where
// there is nothing to see.
std::optional<PixelBatch> sample(const Pixels& picture, Floats x, Floats y) {
  const Ints across = placesOf(x, picture.width);
  const Ints down = placesOf(y, picture.height);
  const Ints offsets = (down >> 8) * static_cast<int>(picture.stride) + (across >> 8);
  const Pairs upper = pairsAt(picture.row(0), offsets);
  const Pairs lower = pairsAt(picture.row(1), offsets);
  if (isZero(upper.left | upper.right | lower.left | lower.right)) return std::nullopt;

  const auto shareOf = [](Ints places) { return PixelBatch::perPixel(std::bit_cast<Words>(places & 255)); };
  const auto between = [&](const Pairs& pairs) {
    return PixelBatch::unpack(pairs.left).towards(PixelBatch::unpack(pairs.right), shareOf(across));
  };
  return between(upper).towards(between(lower), shareOf(down));
}

PixelBatch tintOf(const Sprite& sprite) {
  const auto factor = [](float share) { return static_cast<std::uint32_t>(std::lround(share * kOne)); };
  const auto [red, green, blue, alpha] = sprite.premultipliedColour();
  return PixelBatch::perChannel(factor(red), factor(green), factor(blue), factor(alpha));
}

// Puts tinted colours behind a run of pixels. `coloursAt` gives those for the batch that starts at a column,
// and is not asked where nothing shows through any more.
void blendBehind(std::uint32_t* row, Run run, const PixelBatch& tint, const auto& coloursAt) {
  const auto blend = [&](int column, std::uint32_t* pixels) {
    const auto front = load<Words>(pixels);
    const Words clear = ~front >> 24;
    if (isZero(clear)) return;
    const std::optional<PixelBatch> colours = coloursAt(column);
    if (!colours) return;
    const PixelBatch through = PixelBatch::perPixel(clear + (clear >> 7));
    const Words result = (PixelBatch::unpack(front) + *colours * tint * through).pack();
    std::memcpy(pixels, &result, sizeof result);
  };
  int column = run.begin;
  for (; column + kBatch <= run.end; column += kBatch) blend(column, row + column);
  if (column == run.end) return;

  std::array<std::uint32_t, kBatch> rest{};
  std::copy(row + column, row + run.end, rest.begin());
  blend(column, rest.data());
  std::copy_n(rest.begin(), run.end - column, row + column);
}

void blendLayer(const Layer& layer, const Pixels& canvas, int top, int bottom) {
  const auto& [sprite, picture, shown] = layer;
  const Rect& bounds = sprite.picture->bounds;
  const Matrix toCanvas =
      Matrix{.a = canvas.width / kStageWidth, .d = canvas.height / kStageHeight} * sprite.transform;
  const Rect box = toCanvas.apply(bounds);
  if (box.bottom() < top || box.y > bottom) return;
  const auto toPicture = (toCanvas * Matrix{bounds.width / picture.width, 0, 0,
                                            bounds.height / picture.height, bounds.x, bounds.y})
                             .inverse();
  if (!toPicture) return;

  const PixelBatch tint = tintOf(sprite);
  const Point step{toPicture->a, toPicture->b};
  // Along a row of an upright layer the picture's row stays the same.
  const bool isUpright = step.y == 0 && shown.size() == static_cast<std::size_t>(picture.height);
  for (int y = top; y < bottom; ++y) {
    const Point start = toPicture->apply(Point{0.5F, y + 0.5F});
    Run run{0, canvas.width};
    run.keepWithin(start.x, step.x, picture.width);
    run.keepWithin(start.y, step.y, picture.height);
    if (isUpright && !keepShown(run, shown, rowSampledAt(start.y, picture.height), start.x, step.x)) {
      continue;
    }
    blendBehind(canvas.row(y), run, tint, [&](int column) {
      const Floats columns = Floats{0, 1, 2, 3, 4, 5, 6, 7} + static_cast<float>(column);
      return sample(picture, start.x + step.x * columns, start.y + step.y * columns);
    });
  }
}

// From the front to the back, so that what is covered is never looked at.
void blendLayers(std::span<const Layer> layers, const Pixels& canvas, int top, int bottom) {
  for (int y = top; y < bottom; ++y) std::fill_n(canvas.row(y), canvas.width, 0);
  for (const Layer& layer : layers | std::views::reverse) blendLayer(layer, canvas, top, bottom);
}

// The same code, compiled once more for registers that hold a whole batch.
#ifdef __x86_64__
[[gnu::target("avx2"), gnu::flatten]]
#endif
void blendLayersWide(std::span<const Layer> layers, const Pixels& canvas, int top, int bottom) {
  blendLayers(layers, canvas, top, bottom);
}

}  // namespace

std::vector<Columns> shownColumns(const Pixels& pixels) {
  std::vector<Columns> shown(pixels.height);
  for (int y = 0; y < pixels.height; ++y) {
    const std::span row(pixels.row(y), pixels.width);
    const auto first = std::ranges::find_if(row, [](std::uint32_t pixel) { return pixel != 0; });
    if (first == row.end()) continue;
    const auto last =
        std::ranges::find_if(row | std::views::reverse, [](std::uint32_t pixel) { return pixel != 0; });
    shown[y] = {static_cast<int>(first - row.begin()), static_cast<int>(row.rend() - last)};
  }
  return shown;
}

bool canCompositeFast() {
#ifdef __x86_64__
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

void composite(std::span<const Layer> layers, const Pixels& canvas, int top, int bottom) {
  if (canCompositeFast()) return blendLayersWide(layers, canvas, top, bottom);
  blendLayers(layers, canvas, top, bottom);
}

namespace {

// Where the middle of a pixel of an area falls between two pixels of a picture, and the second one's share
// of it, in 256ths.
struct Between {
  int first;
  int second;
  std::uint32_t share;
};

std::vector<Between> betweens(int count, float scale, float offset, int size) {
  std::vector<Between> places;
  places.reserve(count);
  for (int i = 0; i < count; ++i) {
    const float place = std::clamp(scale * (static_cast<float>(i) + 0.5F) + offset - 0.5F, 0.0F,
                                   static_cast<float>(size - 1));
    const int first = static_cast<int>(place);
    places.push_back({first, std::min(first + 1, size - 1),
                      static_cast<std::uint32_t>(std::lround((place - static_cast<float>(first)) * 256))});
  }
  return places;
}

// Two channels at a time, with room between them for the products.
std::uint32_t mix(std::uint32_t one, std::uint32_t other, std::uint32_t share) {
  constexpr std::uint32_t kEven = 0x00ff00ff;
  const std::uint32_t rest = 256 - share;
  const std::uint32_t even = ((one & kEven) * rest + (other & kEven) * share) >> 8 & kEven;
  const std::uint32_t odd = ((one >> 8 & kEven) * rest + (other >> 8 & kEven) * share) & ~kEven;
  return even | odd;
}

std::uint32_t toShare(float factor) {
  return static_cast<std::uint32_t>(std::lround(std::clamp(factor, 0.0F, 1.0F) * 256));
}

}  // namespace

void enlarge(const Pixels& picture, const Matrix& toPicture, const Fade& fade, const Pixels& area, int top,
             int bottom) {
  if (picture.width <= 0 || picture.height <= 0) return;
  const std::vector<Between> columns = betweens(area.width, toPicture.a, toPicture.tx, picture.width);
  const std::vector<Between> rows = betweens(area.height, toPicture.d, toPicture.ty, picture.height);
  const auto shareAt = [&](int place, int count) {
    return toShare(fade.atStart + (fade.atEnd - fade.atStart) * (static_cast<float>(place) + 0.5F) /
                                      static_cast<float>(count));
  };
  std::vector<std::uint32_t> shares(area.width, 256);
  if (fade.isAcross) {
    for (int x = 0; x < area.width; ++x) shares[x] = shareAt(x, area.width);
  }
  std::vector<std::uint32_t> mixedRow(picture.width);
  for (int y = top; y < bottom; ++y) {
    const Between& row = rows[y];
    for (int x = 0; x < picture.width; ++x) {
      mixedRow[x] = mix(picture.row(row.first)[x], picture.row(row.second)[x], row.share);
    }
    const std::uint32_t rowShare = fade.isAcross ? 256 : shareAt(y, area.height);
    std::uint32_t* pixels = area.row(y);
    for (int x = 0; x < area.width; ++x) {
      const Between& column = columns[x];
      const std::uint32_t colour = mix(mixedRow[column.first], mixedRow[column.second], column.share);
      pixels[x] = mix(0, colour, shares[x] * rowShare >> 8);
    }
  }
}

void shrink(const Pixels& picture, int cellPixels, int firstColumn, int firstRow, const Pixels& cells) {
  constexpr std::uint32_t kEven = 0x00ff00ff;
  const auto averageOf = [&](int left, int top) {
    const int right = std::min(left + cellPixels, picture.width);
    const int bottom = std::min(top + cellPixels, picture.height);
    std::array<std::uint32_t, 4> sums{};
    for (int y = top; y < bottom; ++y) {
      // Two channels to a word: a row of a cell is short enough that neither overflows into the next.
      std::uint32_t even = 0;
      std::uint32_t odd = 0;
      for (const std::uint32_t pixel : std::span(picture.row(y) + left, picture.row(y) + right)) {
        even += pixel & kEven;
        odd += pixel >> 8 & kEven;
      }
      sums[0] += even & 0xffff;
      sums[1] += odd & 0xffff;
      sums[2] += even >> 16;
      sums[3] += odd >> 16;
    }
    const auto count = static_cast<std::uint32_t>(std::max(1, (right - left) * (bottom - top)));
    std::uint32_t average = 0;
    for (int channel = 0; channel < 4; ++channel) {
      average |= (sums[channel] + count / 2) / count << (8 * channel);
    }
    return average;
  };
  for (int row = 0; row < cells.height; ++row) {
    for (int column = 0; column < cells.width; ++column) {
      cells.row(row)[column] = averageOf((firstColumn + column) * cellPixels, (firstRow + row) * cellPixels);
    }
  }
}

}  // namespace beltsim
