/*
 * Drives a movie by running input, sound notices, timers and frames as separate events. Each goes
 * through runEvent(), which guards the handler and afterwards lets go of the clips that were
 * removed meanwhile. Frames are due on a grid counted from frameZero_, and a stall moves the grid
 * instead of causing a burst of frames.
 */
#include "runtime/stage.h"

#include <algorithm>

#include "runtime/scene_builder.h"

namespace beltsim {
namespace {

// Dividing the whole count keeps rounding from adding up over the frames: 45 of them take 1.5 s.
Time timeOfFrames(std::int64_t count) { return Time(std::chrono::seconds(count)) / kFramesPerSecond; }

// Lists parents before their children and leaves out plain pictures. The bare pointers are good
// only within the event, while removed clips are still kept.
void collect(Clip& clip, std::vector<Clip*>& clips) {
  if (clip.symbol().picture != nullptr) return;
  clips.push_back(&clip);
  for (const auto& child : clip.children()) collect(*child, clips);
}

}  // namespace

Stage::Stage(const Library& library, const Platform& platform)
    : library_(library),
      platform_(platform),
      clips_(*this),
      top_(clips_.make(topSymbol_)),
      sound_(platform.audio, platform.clock),
      timers_(platform.clock),
      urlLoader_(platform.http),
      pointers_(*top_, platform.log),
      frameZero_(platform.clock.now()) {
  for (const std::string& line : library.danglingPlacements()) log().write(line);
}

template <typename Handler>
void Stage::runEvent(Handler&& handler) {
  log().guard(kUncaughtError, handler);
  retired_.clear();
}

void Stage::press(Point point, FingerId finger) {
  runEvent([&] { pointers_.press(point, finger); });
}

void Stage::release(Point point, FingerId finger) {
  runEvent([&] { pointers_.release(point, finger); });
}

void Stage::deliverNotices() {
  while (const auto listener = sound_.takeEnded()) {
    if (*listener) runEvent(*listener);
  }
  runEvent([this] { urlLoader_.deliver(); });
}

void Stage::runDue() {
  while (const auto callback = timers_.takeDue()) runEvent(*callback);
  // Read after the timers have run, since their callbacks take time too.
  const Time now = platform_.clock.now();
  if (now < nextFrameDue()) return;
  ++frameCount_;
  // With frameZero_ at 0 and frame 11 run at 1 s, frame 12 is overdue at 0.4 s. The zero moves to
  // 0.633 s, which makes it due at 1.033 s. A smaller delay leaves the grid alone.
  if (now >= nextFrameDue()) frameZero_ = now - timeOfFrames(frameCount_);
  runEvent([this] { runFrame(); });
}

Time Stage::nextDue() const { return std::min(nextFrameDue(), timers_.nextDue()); }

Time Stage::nextFrameDue() const { return frameZero_ + timeOfFrames(frameCount_ + 1); }

// The clips are listed first, since their scripts change the tree. One that is added meanwhile shows its
// first frame for a whole frame's time.
void Stage::runFrame() {
  ticking_.clear();
  collect(*top_, ticking_);
  for (Clip* clip : ticking_) {
    // A script that ran earlier in this frame may have removed the clip.
    if (clip->isOnStage()) clip->tick();
  }
}

void Stage::draw(Scene& scene) const { buildScene(*top_, pointers_.pressedControls(), scene); }

void Stage::findComingPictures(std::vector<const Picture*>& pictures) const {
  // A quarter of a second: time enough to decode a picture or two in the background.
  constexpr int kFramesAhead = 8;
  pictures.clear();
  findComing(*top_, kFramesAhead, pictures);
}

}  // namespace beltsim
