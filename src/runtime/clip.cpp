/*
 * Moves clips along their timelines and keeps their children in step. Ticks and jumps both end in
 * moveTo(), which drops the children that the new frame does not keep, poses the others, places
 * the missing ones, starts them and then runs the frame's scripts. A new clip is adopted with its
 * whole subtree before start() sets it up, children first. The stage's frame count, noted in
 * movedAt_, keeps a clip that has just moved from also being advanced by the same frame's tick.
 */
#include "runtime/clip.h"

#include <algorithm>

#include "runtime/clip_path.h"
#include "runtime/stage.h"

namespace beltsim {
namespace {

// Whether a child that is placed on both frames still has to be made again.
bool isMadeAnew(const Placement& placement, const Span* from, const Span* to, bool isAfresh) {
  if (placement.isAnew) return isAfresh || from != to;
  // Without isAnew only a child that lives wholly within the entered span is made again: for a
  // span of 10 to 20, one on 12 to 15 is, but one on 5 to 15 stays.
  const auto& ranges = placement.frames.ranges;
  return isAfresh && !ranges.empty() && std::ranges::all_of(ranges, [to](const FrameRange& range) {
           return to->frames.contains(range.first) && to->frames.contains(range.last);
         });
}

}  // namespace

Clip::~Clip() {
  // A sound chain may keep a child alive longer than this clip, so its pointer back must not
  // dangle.
  for (const auto& child : children_) child->parent_ = nullptr;
}

std::string_view Clip::currentLabel() const {
  std::string_view label;
  for (const Span& span : symbol_->spans) {
    // The loop goes on past a match, so the last label begun wins, and a span without a label
    // keeps the one before it.
    if (span.frames.first <= frame_ && !span.label.empty()) label = span.label;
  }
  return label;
}

void Clip::gotoAndStop(int frame) {
  isPlaying_ = false;
  if (frame != frame_) moveTo(frame, Move::kJump);
}

void Clip::gotoAndPlay(int frame) {
  isPlaying_ = true;
  // Noted even when the frame stays the same, so that the next tick of this stage frame does not
  // move the clip on.
  movedAt_ = stage_->frameCount();
  for (const auto& child : children_) {
    const Placement* placement = child->poser_.placement();
    if (placement != nullptr && placement->frames.beginsAt(frame)) child->poser_.restartMotions(movedAt_);
  }
  if (frame != frame_) moveTo(frame, Move::kJump);
}

void Clip::enterAfresh(std::string_view label) {
  isPlaying_ = false;
  // Skips the comparison with the present frame, so children are renewed and scripts run even at
  // the label already shown.
  moveTo(frameOf(label), Move::kAfresh);
}

// Children are set up before their parent, which may then send them wherever it likes.
void Clip::start() {
  if (std::exchange(isStarted_, true)) return;
  startChildren();
  // A move made by setUp() then only marks scripts as due. If it goes from frame 1 to 5, only the
  // scripts of frame 5 run below.
  isInScript_ = true;
  stage_->log().guard(kUncaughtError, [this] { setUp(); });
  isInScript_ = false;
  runScripts();
}

void Clip::startChildren() {
  // A set-up may change the list, so each search starts over.
  for (;;) {
    const auto waiting = std::ranges::find(children_, false, &Clip::isStarted_);
    if (waiting == children_.end()) return;
    (*waiting)->start();
  }
}

void Clip::tick() {
  // Runs a copy, since the handler may replace everyFrame_ while it is running. It comes before
  // the check of movedAt_, so a move it makes counts as this frame's.
  if (const Handler handler = everyFrame_) stage_->log().guard(kUncaughtError, handler);
  if (!isPlaying_ || movedAt_ == stage_->frameCount()) return;
  const Span* span = symbol_->spanAt(frame_);
  // In a span of frames 3 to 7, frames 3 to 6 step on by one; 7 goes to the span's next frame, or
  // stops playing when there is none.
  if (span != nullptr && frame_ < span->frames.last) return moveTo(frame_ + 1, Move::kStep);
  if (span != nullptr && span->next) return moveTo(*span->next, Move::kStep);
  isPlaying_ = false;
}

void Clip::moveTo(int frame, Move move) {
  if (frame < 1 || frame > symbol_->frameCount()) {
    throw std::runtime_error(symbol_->name + " has no frame " + std::to_string(frame));
  }
  movedAt_ = stage_->frameCount();
  // frame_ is already the new frame while the children are dropped; the old one is passed along to
  // compare spans.
  dropStaleChildren(std::exchange(frame_, frame), move);
  for (const auto& child : children_) {
    // A child added by addChild() has no placement, so no frame moves or drops it.
    if (child->poser_.placement() == nullptr) continue;
    if (move == Move::kStep) {
      child->poser_.follow(frame_);
    } else {
      child->poser_.jump(frame_, movedAt_);
    }
  }
  placeChildren();
  startChildren();
  runScripts();
}

void Clip::dropStaleChildren(int oldFrame, Move move) {
  const Span* from = symbol_->spanAt(oldFrame);
  const Span* to = symbol_->spanAt(frame_);
  // From the last, as each leaves.
  for (auto after = children_.end(); after != children_.begin();) {
    Clip& child = **std::prev(after);
    const Placement* placement = child.poser_.placement();
    if (placement != nullptr &&
        (!placement->frames.contains(frame_) || isMadeAnew(*placement, from, to, move == Move::kAfresh))) {
      // Erases the element just before `after`, which stays valid in a list, so the iterator needs
      // no step here.
      removeChild(child);
    } else {
      --after;
    }
  }
}

// The whole new subtree is in place before any of it is set up, so a set-up can reach its neighbours.
void Clip::placeChildren() {
  // The placements and the children both go by depth, so one pass over each finds where each child goes.
  auto deeper = children_.begin();
  int depth = -1;
  for (const Placement& placement : symbol_->placements) {
    // Counts the skipped placements too, because a child's depth is the index of its placement.
    ++depth;
    while (deeper != children_.end() && (*deeper)->depth_ <= depth) ++deeper;
    if (placement.symbol == nullptr || !placement.frames.contains(frame_)) continue;
    // The child before `deeper` has this depth when it outlived the move, and is kept instead of
    // being made twice.
    if (deeper != children_.begin() && (*std::prev(deeper))->depth_ == depth) continue;
    stage_->log().guard(kUncaughtError, [&] {
      Clip& child = adopt(stage_->clips().make(*placement.symbol), placement.instanceName, depth, deeper);
      child.poser_ = Poser(placement, frame_, stage_->frameCount());
      child.isVisible_ = !placement.isHidden;
    });
  }
}

void Clip::runScripts() {
  // When a script moves the clip, the nested call ends after setting this flag, and the outer loop
  // goes round again for the new frame.
  areScriptsDue_ = true;
  if (isInScript_) return;
  isInScript_ = true;
  while (std::exchange(areScriptsDue_, false)) {
    // Held fixed for the round: if a script of frame 5 goes to 9, the other scripts of 5 still run
    // before those of 9.
    const int entered = frame_;
    // By index and by copy, since a script may add further scripts.
    for (std::size_t index = 0; index < scripts_.size(); ++index) {  // NOLINT(modernize-loop-convert)
      if (scripts_[index].first != entered) continue;
      stage_->log().guard(kUncaughtError, Handler(scripts_[index].second));
    }
  }
  isInScript_ = false;
}

bool Clip::isOnStage() const {
  const Clip* clip = this;
  while (clip->parent_ != nullptr) clip = clip->parent_;
  // A removed clip has no parent, so the climb from anywhere below it ends there and not at the
  // top.
  return clip == &stage_->top();
}

Clip& Clip::firstChild() const {
  return require(children_.empty() ? nullptr : children_.front().get(), "child");
}

Clip* Clip::findDescendant(std::string_view path) const { return findClip(*this, path, Search::kAll); }

Clip& Clip::adopt(std::shared_ptr<Clip> child, std::string_view instanceName, int depth,
                  Children::iterator before) {
  child->name_ = instanceName;
  child->parent_ = this;
  child->depth_ = depth;
  child->movedAt_ = stage_->frameCount();
  child->placeChildren();
  // The symbols that a timeline places are counted in their parent's; what code adds has to be told above.
  if (child->mayTakeTaps()) {
    for (Clip* clip = this; clip != nullptr && !clip->mayTakeTaps(); clip = clip->parent_) {
      clip->holdsAddedTaps_ = true;
    }
  }
  Clip& adopted = *child;
  // The kept position lets removeChild() erase the clip without a search.
  adopted.place_ = children_.insert(before, std::move(child));
  return adopted;
}

Clip& Clip::addChild(std::string_view symbolName, std::string_view instanceName) {
  Clip& child = adopt(stage_->clips().make(stage_->library().symbol(symbolName)), instanceName, kAddedDepth,
                      children_.end());
  child.start();
  return child;
}

Clip& Clip::replaceFirstChild(std::string_view symbolName, std::string_view instanceName) {
  Clip& old = firstChild();
  Clip& child = adopt(stage_->clips().make(stage_->library().symbol(symbolName)), instanceName, old.depth_,
                      children_.begin());
  // With the old depth and poser the newcomer stands in for the old child's placement, so
  // placeChildren() does not fill that depth again.
  child.poser_ = old.poser_;
  removeChild(old);
  child.start();
  return child;
}

void Clip::removeChild(Clip& child) {
  if (child.parent_ != this) {
    throw std::runtime_error(child.symbol_->name + " is no child of " + symbol_->name);
  }
  child.parent_ = nullptr;
  // The stage takes over the pointer first, as the erase below still reads place_ from the child,
  // and a handler of that child may be running.
  stage_->retire(std::move(*child.place_));
  children_.erase(child.place_);
}

SoundChain Clip::chain() {
  SoundChain::Owners owners;
  // From the clip up to its topmost ancestor, so that later steps of the chain find them all in
  // memory.
  for (Clip* clip = this; clip != nullptr; clip = clip->parent_) owners.push_back(clip->shared_from_this());
  return {stage_->sound(), std::move(owners)};
}

// Silences the whole stage, not just this clip's own sounds.
void Clip::stopAllSounds() const { stage_->sound().stopAll(); }

}  // namespace beltsim
