/*
 * Leaves scaling, turning and tinting to the renderer. A sprite's bounds go through its own
 * transform and then the viewport's to give four corners in pixels, each carrying the same
 * premultiplied colour. Sprites are drawn in scene order, so later ones lie over earlier ones, and
 * the clip rectangle keeps them inside the viewport.
 */
#include "runtime/sdl/gpu_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace beltsim {
namespace {

// Corners of the unit square, used both to place a vertex within the picture's bounds and as its
// texture coordinate.
constexpr std::array<SDL_FPoint, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array<int, 6> kTriangles{0, 1, 2, 0, 2, 3};

// Result = source + destination * (1 - source alpha). The source colour is not multiplied by alpha
// here, so it must come in already multiplied.
SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Does not clamp, so each factor must lie between 0 and 1; 0.5 becomes 128.
SDL_Color toBytes(const Colour& colour) {
  const auto byte = [](float factor) { return static_cast<Uint8>(std::lround(factor * 255)); };
  return {byte(colour.red), byte(colour.green), byte(colour.blue), byte(colour.alpha)};
}

}  // namespace

// SDL returns an error for a blend mode that the renderer does not support, so setting it is the
// test.
bool GpuCanvas::suits(SDL_Renderer& renderer) {
  return SDL_SetRenderDrawBlendMode(&renderer, premultipliedBlend()) == 0;
}

void GpuCanvas::draw(const Scene& scene, TextureCache& textures, const Viewport& viewport) {
  SDL_RenderSetClipRect(&renderer_, &viewport.pixels());
  for (const Sprite& sprite : scene) {
    if (Texture* texture = textures.textureFor(sprite)) {
      drawSprite(sprite, texture->uploadedTo(renderer_), viewport.stageToPixels());
    }
  }
}

void GpuCanvas::drawSprite(const Sprite& sprite, SDL_Texture* texture, const Matrix& stageToPixels) {
  const Matrix toPixels = stageToPixels * sprite.transform;
  const Rect& bounds = sprite.picture->bounds;
  const SDL_Color colour = toBytes(sprite.premultipliedColour());
  std::array<SDL_Vertex, kCorners.size()> vertices;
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
