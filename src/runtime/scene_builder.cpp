#include "runtime/scene_builder.h"

#include "runtime/hit_test.h"
#include "runtime/stage.h"

namespace beltsim {
namespace {

constexpr float kSunkScale = 0.95F;
constexpr Colour kSunkColour{0.78F, 0.78F, 0.84F, 1};
constexpr float kLeastAlpha = 1.0F / 255;

// The pressed control that this clip sinks with, if any.
const Clip* pressedWith(const Clip& clip, std::span<const Clip* const> pressed) {
  const Placement* placement = clip.poser().placement();
  for (const Clip* control : pressed) {
    if (control == &clip) return control;
    if (placement == nullptr || placement->sinksWith.empty()) continue;
    if (control->parent() == clip.parent() && control->name() == placement->sinksWith) return control;
  }
  return nullptr;
}

void addSprite(const Sprite& sprite, Scene& scene) {
  const Rect shown = sprite.transform.apply(sprite.picture->bounds).intersected(kStageRect);
  if (shown.empty()) return;
  const bool isUpright = sprite.transform.b == 0 && sprite.transform.c == 0;
  const bool isSolid = sprite.picture->isOpaque && !sprite.isLight && sprite.colour.alpha == 1;
  // Without a GPU every layer is dear, so what a backdrop hides is never painted.
  if (isSolid && isUpright && shown == kStageRect) scene.clear();
  scene.push_back(sprite);
}

// `sprite` comes in with what the clip inherits from its ancestors.
void addClip(const Clip& clip, Sprite sprite, std::span<const Clip* const> pressed, Scene& scene) {
  if (!clip.isVisible()) return;
  const Poser& poser = clip.poser();
  const Pose pose = poser.shownPose(clip.stage().frameCount());
  sprite.colour = sprite.colour * pose.colour;
  if (sprite.colour.alpha < kLeastAlpha) return;
  sprite.transform = sprite.transform * poser.transformOf(pose);
  sprite.isLight = sprite.isLight || (poser.placement() != nullptr && poser.placement()->isLight);
  if (const Clip* control = pressedWith(clip, pressed)) {
    sprite.transform = Matrix::scalingAbout(tapBounds(*control).centre(), kSunkScale) * sprite.transform;
    sprite.colour = sprite.colour * kSunkColour;
  }
  sprite.picture = clip.symbol().picture;
  if (sprite.picture != nullptr) addSprite(sprite, scene);
  for (const auto& child : clip.children()) addClip(*child, sprite, pressed, scene);
}

}  // namespace

void buildScene(const Clip& top, std::span<const Clip* const> pressed, Scene& scene) {
  scene.clear();
  addClip(top, Sprite(), pressed, scene);
}

}  // namespace beltsim
