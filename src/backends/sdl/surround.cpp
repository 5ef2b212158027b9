#include "backends/sdl/surround.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace beltsim {
namespace {

// About as many cells down the stage as there are rows of controls and words on it: coarse enough that no
// word or edge can be made out beside the stage, fine enough that its colours stay where they are.
constexpr double kCellsDown = 24;
// A bar carries on no more than this share of the stage, however wide it is; the strip is stretched to fill
// it.
constexpr int kLargestStripShare = 4;
// The bars stay darker than the stage, so that it is plain where the stage ends.
constexpr Uint8 kDimmed = 120;
// And darker yet towards the window's edge, by this much of black there.
constexpr Uint8 kShadeAtEdge = 150;
// As many rows as the processor paints in one go.
constexpr int kBandRows = 16;
constexpr std::array<int, 6> kTriangles{0, 1, 2, 0, 2, 3};

// Black over a bar, clear at the seam and thickest at the window's edge.
void shade(SDL_Renderer& renderer, const Bar& bar) {
  const auto& [x, y, w, h] = bar.pixels;
  // The window's edge is the bar's left or top one for a bar on the left or at the top.
  const bool isEdgeFirst = bar.side == Bar::Side::kLeft || bar.side == Bar::Side::kTop;
  const Uint8 first = isEdgeFirst ? kShadeAtEdge : 0;
  const Uint8 second = isEdgeFirst ? 0 : kShadeAtEdge;
  const auto corner = [](int cornerX, int cornerY, Uint8 alpha) {
    return SDL_Vertex{{static_cast<float>(cornerX), static_cast<float>(cornerY)}, {0, 0, 0, alpha}, {}};
  };
  const std::array<SDL_Vertex, 4> corners =
      bar.isUpright() ? std::array{corner(x, y, first), corner(x + w, y, second),
                                   corner(x + w, y + h, second), corner(x, y + h, first)}
                      : std::array{corner(x, y, first), corner(x + w, y, first), corner(x + w, y + h, second),
                                   corner(x, y + h, second)};
  SDL_RenderGeometry(&renderer, nullptr, corners.data(), corners.size(), kTriangles.data(),
                     kTriangles.size());
}

int ceilDivide(int value, int divisor) { return (value + divisor - 1) / divisor; }

constexpr float kDimmedShare = kDimmed / 255.0F;
constexpr float kDimmedAtEdge = kDimmedShare * (1 - kShadeAtEdge / 255.0F);

Fade fadeOver(const Bar& bar) {
  switch (bar.side) {
    case Bar::Side::kLeft:
      return {kDimmedAtEdge, kDimmedShare, true};
    case Bar::Side::kRight:
      return {kDimmedShare, kDimmedAtEdge, true};
    case Bar::Side::kTop:
      return {kDimmedAtEdge, kDimmedShare, false};
    case Bar::Side::kBottom:
      return {kDimmedShare, kDimmedAtEdge, false};
  }
  return {};
}

}  // namespace

Surround::Surround(const Viewport& viewport)
    : viewport_(viewport),
      halvings_(std::max(0, static_cast<int>(std::lround(std::log2(viewport.pixels().h / kCellsDown))))),
      cellPixels_(1 << halvings_) {}

SDL_Point Surround::copySize() const {
  return {ceilDivide(viewport_.pixels().w, cellPixels_), ceilDivide(viewport_.pixels().h, cellPixels_)};
}

SDL_Rect Surround::cellsFor(const Bar& bar) const {
  const SDL_Point size = copySize();
  const SDL_Rect& stage = viewport_.pixels();
  if (bar.isUpright()) {
    const int strip = std::min(bar.pixels.w, stage.w / kLargestStripShare);
    const int across = std::clamp(ceilDivide(strip, cellPixels_), 1, size.x);
    return {bar.side == Bar::Side::kLeft ? 0 : size.x - across, 0, across, size.y};
  }
  const int strip = std::min(bar.pixels.h, stage.h / kLargestStripShare);
  const int down = std::clamp(ceilDivide(strip, cellPixels_), 1, size.y);
  return {0, bar.side == Bar::Side::kTop ? 0 : size.y - down, size.x, down};
}

// From a bar's pixels to its cells: across the bar mirrored, from the seam outwards; along it as on the
// stage.
void Surround::paint(const Pixels& copy, const Pixels& window, Crew& crew) const {
  struct Painting {
    Pixels cells;
    Matrix toCells;
    Fade fade;
    Pixels area;
  };
  const SDL_Rect& stage = viewport_.pixels();
  const float perPixel = 1.0F / static_cast<float>(cellPixels_);
  std::vector<Painting> paintings;
  for (const Bar& bar : viewport_.bars()) {
    const auto& [x, y, w, h] = bar.pixels;
    const SDL_Rect cells = cellsFor(bar);
    const Matrix toCells = bar.isUpright() ? Matrix{.a = -static_cast<float>(cells.w) / static_cast<float>(w),
                                                    .d = perPixel,
                                                    .tx = static_cast<float>(cells.w),
                                                    .ty = static_cast<float>(y - stage.y) * perPixel}
                                           : Matrix{.a = perPixel,
                                                    .d = -static_cast<float>(cells.h) / static_cast<float>(h),
                                                    .tx = static_cast<float>(x - stage.x) * perPixel,
                                                    .ty = static_cast<float>(cells.h)};
    paintings.push_back(
        {copy.within(cells.x, cells.y, cells.w, cells.h), toCells, fadeOver(bar), window.within(x, y, w, h)});
  }
  // In bands of rows, shared out like the stage's.
  std::vector<std::pair<const Painting*, int>> bands;
  for (const Painting& painting : paintings) {
    for (int top = 0; top < painting.area.height; top += kBandRows) bands.emplace_back(&painting, top);
  }
  crew.share(static_cast<int>(bands.size()), [&](int band) {
    const auto& [painting, top] = bands[band];
    enlarge(painting->cells, painting->toCells, painting->fade, painting->area, top,
            std::min(top + kBandRows, painting->area.height));
  });
}

void Surround::draw(SDL_Renderer& renderer, SDL_Texture& copy) const {
  SDL_SetTextureBlendMode(&copy, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(&copy, SDL_ScaleModeLinear);
  SDL_SetTextureColorMod(&copy, kDimmed, kDimmed, kDimmed);
  SDL_RenderSetClipRect(&renderer, nullptr);
  for (const Bar& bar : viewport_.bars()) {
    const SDL_Rect cells = cellsFor(bar);
    // Mirrored, so that the bar meets the stage in the colours of the stage's very edge.
    const auto flip = bar.isUpright() ? SDL_FLIP_HORIZONTAL : SDL_FLIP_VERTICAL;
    SDL_RenderCopyEx(&renderer, &copy, &cells, &bar.pixels, 0, nullptr, flip);
  }
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
  for (const Bar& bar : viewport_.bars()) shade(renderer, bar);
}

}  // namespace beltsim
