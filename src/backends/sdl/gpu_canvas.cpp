/*
 * Draws the scene through the renderer, either straight to the window or, when there are bars and
 * the targets could be made, by way of textures. In the second case the stage goes into the first
 * target, each further target takes a half-size copy of the one before, and the window then gets
 * the stage from the first and the bars from the last. Both ways draw the sprites with the same
 * code and differ only in the matrix.
 */
#include "backends/sdl/gpu_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "backends/sdl/surround.h"

namespace beltsim {
namespace {

constexpr std::array<SDL_FPoint, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array<int, 6> kTriangles{0, 1, 2, 0, 2, 3};

// The colour is already multiplied by its alpha, so it is added as it is, and only what lies
// beneath is scaled: a red of 0.5 at alpha 0.5 over a full red gives 0.5 + 1 * 0.5 = 1.
SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color toBytes(const Colour& colour) {
  // Factors must lie within 0 and 1 to fit a byte; 0.5 gives 127.5 and so 128.
  const auto byte = [](float factor) { return static_cast<Uint8>(std::lround(factor * 255)); };
  return {byte(colour.red), byte(colour.green), byte(colour.blue), byte(colour.alpha)};
}

}  // namespace

bool GpuCanvas::suits(SDL_Renderer& renderer) {
  return SDL_SetRenderDrawBlendMode(&renderer, premultipliedBlend()) == 0;
}

bool GpuCanvas::draw(const Scene& scene, TextureCache& textures, const Viewport& viewport) {
  const bool hasBars = !viewport.bars().empty();
  if (hasBars && SDL_RenderTargetSupported(&renderer_)) prepareTargets(viewport);
  // With no targets the stage is still drawn, clipped to its own part of the window.
  if (hasBars && !targets_.empty()) return drawWithBars(scene, textures, viewport);
  SDL_RenderSetClipRect(&renderer_, &viewport.pixels());
  return drawScene(scene, textures, viewport.stageToPixels());
}

bool GpuCanvas::drawScene(const Scene& scene, TextureCache& textures, const Matrix& stageToPixels) {
  bool isWhole = true;
  for (const Sprite& sprite : scene) {
    Texture* texture = textures.textureFor(sprite);
    // A sprite without a texture is passed over and the frame still counts as whole; only a failed
    // upload asks for another paint.
    if (texture == nullptr) continue;
    if (SDL_Texture* uploaded = texture->uploadedTo(renderer_)) {
      drawSprite(sprite, uploaded, stageToPixels);
    } else {
      isWhole = false;
    }
  }
  return isWhole;
}

bool GpuCanvas::drawWithBars(const Scene& scene, TextureCache& textures, const Viewport& viewport) {
  SDL_Texture* stage = targets_.front().get();
  SDL_SetRenderTarget(&renderer_, stage);
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_RenderClear(&renderer_);
  // A viewport of the texture's own size, since the stage's place in the window matters only when
  // it is copied there.
  const bool isWhole = drawScene(scene, textures, Viewport(stageSize_.x, stageSize_.y).stageToPixels());
  // Each halving averages squares of two by two, so that the last holds the average of each whole cell.
  for (std::size_t step = 1; step < targets_.size(); ++step) {
    SDL_SetRenderTarget(&renderer_, targets_[step].get());
    SDL_RenderCopy(&renderer_, targets_[step - 1].get(), nullptr, nullptr);
  }
  SDL_SetRenderTarget(&renderer_, nullptr);
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_RenderCopy(&renderer_, stage, nullptr, &viewport.pixels());
  Surround(viewport).draw(renderer_, *targets_.back());
  return isWhole;
}

void GpuCanvas::prepareTargets(const Viewport& viewport) {
  const SDL_Point size{viewport.pixels().w, viewport.pixels().h};
  if (size.x == stageSize_.x && size.y == stageSize_.y && !targets_.empty()) return;
  targets_.clear();
  stageSize_ = size;
  const Surround surround(viewport);
  SDL_Point next = size;
  for (int step = 0; step <= surround.halvings(); ++step) {
    Target target(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, next.x, next.y));
    if (!target) {
      // All or none: an empty list sends this paint the direct way, and lets the next one try
      // again.
      targets_.clear();
      return;
    }
    // The smaller targets are never cleared, so each copy must replace what the last frame left
    // there.
    SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeLinear);
    targets_.push_back(std::move(target));
    // Rounded up, so that an odd edge keeps a pixel and no side reaches zero: 1083, 542, 271, 136.
    next = {(next.x + 1) / 2, (next.y + 1) / 2};
  }
}

void GpuCanvas::drawSprite(const Sprite& sprite, SDL_Texture* texture, const Matrix& stageToPixels) {
  const Matrix toPixels = stageToPixels * sprite.transform;
  const Rect& bounds = sprite.picture->bounds;
  const SDL_Color colour = toBytes(sprite.premultipliedColour());
  std::array<SDL_Vertex, kCorners.size()> vertices;
  // Each corner of the unit square serves twice: scaled to the picture's bounds it gives the
  // position, and as it stands the texture coordinate.
  std::ranges::transform(kCorners, vertices.begin(), [&](SDL_FPoint corner) {
    const Point at =
        toPixels.apply(Point{bounds.x + corner.x * bounds.width, bounds.y + corner.y * bounds.height});
    return SDL_Vertex{{at.x, at.y}, colour, corner};
  });
  SDL_SetTextureBlendMode(texture, premultipliedBlend());
  SDL_RenderGeometry(&renderer_, texture, vertices.data(), vertices.size(), kTriangles.data(),
                     kTriangles.size());
}

}  // namespace beltsim
