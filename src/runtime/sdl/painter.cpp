/*
 * Paints a scene through SDL's geometry calls, whether or not the renderer takes the custom
 * premultiplied blend. The constructor finds that out once, and the answer then decides how
 * textures are made, how vertices are coloured and which blend mode is set; these three must
 * agree. paint first reduces the scene to the sprites that can show, has their textures prepared,
 * and then draws them in order.
 */
#include "runtime/sdl/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace beltsim {
namespace {

// Half a step of an 8-bit channel: any alpha below this rounds to 0 in toByte.
constexpr float kFaintestAlpha = 0.5F / 255;
constexpr std::array<SDL_FPoint, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array<int, 6> kTriangles{0, 1, 2, 0, 2, 3};

SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Uint8 toByte(float factor) { return static_cast<Uint8>(std::lround(std::clamp(factor, 0.0F, 1.0F) * 255)); }

// Such a sprite replaces what lies beneath it, so it can be drawn without blending.
bool isSolid(const Sprite& sprite) {
  return sprite.picture->isOpaque && !sprite.isLight && sprite.colour.alpha >= 1;
}

Rect areaOnStage(const Sprite& sprite) {
  return sprite.transform.apply(sprite.picture->bounds).intersected(kStageRect);
}

bool hidesStage(const Sprite& sprite) {
  // A turned or skewed picture may have bounds that fill the stage while its corners leave part of
  // it bare, so it does not count.
  const bool isUpright = sprite.transform.b == 0 && sprite.transform.c == 0;
  return isSolid(sprite) && isUpright && areaOnStage(sprite) == kStageRect;
}

}  // namespace

// isPremultiplied_ must be initialised before textures_, which is given its value; the order in
// which the class declares them decides this.
Painter::Painter(SDL_Renderer& renderer, std::span<const Picture> pictures)
    : renderer_(renderer),
      isPremultiplied_(SDL_SetRenderDrawBlendMode(&renderer, premultipliedBlend()) == 0),
      textures_(renderer, isPremultiplied_, pictures) {}

void Painter::paint(const Scene& scene, const Viewport& viewport) {
  seen_.clear();
  for (const Sprite& sprite : scene) {
    // Drops what was gathered so far, and the hiding sprite itself is then added below. Of a scene
    // A, B, backdrop, C, only the backdrop and C are painted.
    if (hidesStage(sprite)) seen_.clear();
    if (sprite.colour.alpha >= kFaintestAlpha && !areaOnStage(sprite).empty()) seen_.push_back(sprite);
  }
  textures_.prepare(seen_, viewport.scale());

  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&renderer_);
  // Sprites may reach past the stage, and the clip keeps them off the black around it.
  SDL_RenderSetClipRect(&renderer_, &viewport.pixels());
  const Matrix stageToPixels = viewport.stageToPixels();
  for (const Sprite& sprite : seen_) paintSprite(sprite, stageToPixels);
}

void Painter::paintSprite(const Sprite& sprite, const Matrix& stageToPixels) {
  SDL_Texture* texture = textures_.textureFor(sprite);
  if (!texture) return;
  const Matrix toPixels = stageToPixels * sprite.transform;
  const Rect& bounds = sprite.picture->bounds;
  const SDL_Color colour = vertexColour(sprite);
  std::array<SDL_Vertex, kCorners.size()> vertices;
  std::ranges::transform(kCorners, vertices.begin(), [&](SDL_FPoint corner) {
    const Point at =
        toPixels.apply(Point{bounds.x + corner.x * bounds.width, bounds.y + corner.y * bounds.height});
    return SDL_Vertex{{at.x, at.y}, colour, corner};
  });
  SDL_SetTextureBlendMode(texture, blendMode(sprite));
  SDL_RenderGeometry(&renderer_, texture, vertices.data(), vertices.size(), kTriangles.data(),
                     kTriangles.size());
}

SDL_BlendMode Painter::blendMode(const Sprite& sprite) const {
  // Comes first, as it holds for both kinds of renderer. Without premultiplied blending, the
  // standard modes multiply the colour by alpha themselves, so vertexColour leaves it unmultiplied
  // for them.
  if (isSolid(sprite)) return SDL_BLENDMODE_NONE;
  if (isPremultiplied_) return premultipliedBlend();
  return sprite.isLight ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Color Painter::vertexColour(const Sprite& sprite) const {
  const auto [red, green, blue, alpha] = sprite.colour;
  if (!isPremultiplied_) return {toByte(red), toByte(green), toByte(blue), toByte(alpha)};
  // Light is colour that covers nothing.
  return {toByte(red * alpha), toByte(green * alpha), toByte(blue * alpha),
          toByte(sprite.isLight ? 0 : alpha)};
}

}  // namespace beltsim
