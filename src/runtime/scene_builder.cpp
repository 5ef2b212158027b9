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

// Flattens the tree in its order, but for what is lifted, which waits for the next clip that covers it.
class SceneBuilder {
 public:
  SceneBuilder(std::span<const Clip* const> pressed, Scene& scene) : pressed_(pressed), scene_(scene) {}

  // `sprite` comes in with what the clip inherits from its ancestors.
  void addClip(const Clip& clip, Sprite sprite, bool isLifted) {
    if (!clip.isVisible()) return;
    const Poser& poser = clip.poser();
    const Placement* placement = poser.placement();
    if (placement != nullptr && placement->covers) addLifted();
    const Pose pose = poser.shownPose(clip.stage().frameCount());
    sprite.colour = sprite.colour * pose.colour;
    if (sprite.colour.alpha < kLeastAlpha) return;
    sprite.transform = sprite.transform * poser.shownTransform(pose);
    sprite.isLight = sprite.isLight || (placement != nullptr && placement->isLight);
    isLifted = isLifted || (placement != nullptr && placement->isLifted);
    if (const Clip* control = pressedWith(clip, pressed_)) {
      sprite.transform = Matrix::scalingAbout(tapBounds(*control).centre(), kSunkScale) * sprite.transform;
      sprite.colour = sprite.colour * kSunkColour;
    }
    sprite.picture = clip.symbol().picture;
    if (sprite.picture != nullptr) isLifted ? lifted_.push_back(sprite) : addSprite(sprite, scene_);
    for (const auto& child : clip.children()) addClip(*child, sprite, isLifted);
  }

  void addLifted() {
    for (const Sprite& sprite : lifted_) addSprite(sprite, scene_);
    lifted_.clear();
  }

 private:
  std::span<const Clip* const> pressed_;
  Scene& scene_;
  Scene lifted_;
};

// A clip shows the children of its first frame as soon as it is made, and theirs, and so on.
void addMade(const Symbol& symbol, int depth, std::vector<const Picture*>& coming) {
  constexpr int kDeepest = 4;
  if (symbol.picture != nullptr) coming.push_back(symbol.picture);
  if (depth == kDeepest) return;
  for (const Placement& placement : symbol.placements) {
    if (placement.symbol != nullptr && !placement.isHidden && placement.frames.contains(1)) {
      addMade(*placement.symbol, depth + 1, coming);
    }
  }
}

// Steps through the frames that the clip will play as it ticks, and takes what each places anew.
void addComingOf(const Clip& clip, int frames, std::vector<const Picture*>& coming) {
  const Symbol& symbol = clip.symbol();
  const int now = clip.currentFrame();
  int frame = now;
  for (int step = 0; step < frames; ++step) {
    const Span* span = symbol.spanAt(frame);
    if (span == nullptr) return;
    if (frame < span->frames.last) {
      ++frame;
    } else if (span->next && *span->next != frame) {
      frame = *span->next;
    } else {
      return;
    }
    for (const Placement& placement : symbol.placements) {
      if (placement.symbol == nullptr || placement.isHidden) continue;
      if (placement.frames.contains(frame) && !placement.frames.contains(now)) {
        addMade(*placement.symbol, 0, coming);
      }
    }
  }
}

bool isSeen(const Pose& pose) {
  return pose.colour.alpha >= kLeastAlpha && pose.scaleX != 0 && pose.scaleY != 0;
}

// A child that is there but cannot be seen yet, such as a light that its own motion fades or swells in.
bool isSeenWithin(const Clip& clip, int frames) {
  const std::int64_t now = clip.stage().frameCount();
  for (int step = 1; step <= frames; ++step) {
    if (isSeen(clip.poser().shownPose(now + step))) return true;
  }
  return false;
}

void addTree(const Clip& clip, std::vector<const Picture*>& coming) {
  if (!clip.isVisible()) return;
  if (clip.symbol().picture != nullptr) coming.push_back(clip.symbol().picture);
  for (const auto& child : clip.children()) addTree(*child, coming);
}

}  // namespace

void findComing(const Clip& top, int frames, std::vector<const Picture*>& coming) {
  if (!top.isVisible()) return;
  if (!isSeen(top.poser().shownPose(top.stage().frameCount()))) {
    if (isSeenWithin(top, frames)) addTree(top, coming);
    return;
  }
  if (top.isPlaying()) addComingOf(top, frames, coming);
  for (const auto& child : top.children()) findComing(*child, frames, coming);
}

void buildScene(const Clip& top, std::span<const Clip* const> pressed, Scene& scene) {
  scene.clear();
  SceneBuilder builder(pressed, scene);
  builder.addClip(top, Sprite(), false);
  builder.addLifted();
}

}  // namespace beltsim
