#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/poser.h"
#include "runtime/sound_chain.h"
#include "runtime/symbol.h"

namespace beltsim {

class Stage;

// One instance of a library symbol: a node of the display tree with a timeline of its own. The symbol says
// which children it has on each frame and where they stand; a subclass says what it does.
//
// A clip that is removed stops ticking and taking taps at once. It stays in memory until the present event
// is over and until its sound chains have ended, so no handler or chain step has to look out for it.
class Clip : public std::enable_shared_from_this<Clip> {
 public:
  using Handler = std::function<void()>;

  struct PointerHandlers {
    Handler tap;
    Handler press;
    Handler release;
  };

  // Clips come from ClipFactory, by way of a timeline, addChild() or replaceFirstChild().
  Clip() = default;
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  virtual ~Clip();

  const std::string& name() const { return name_; }
  const Symbol& symbol() const { return *symbol_; }
  Stage& stage() const { return *stage_; }

  // The timeline. Going to another frame places its children and runs its scripts before the call returns;
  // going to the frame already shown runs nothing. When one of the clip's own scripts moves it, the new
  // frame shows at once and its scripts follow the running one. An unknown label throws.
  int currentFrame() const { return frame_; }
  bool isPlaying() const { return isPlaying_; }
  std::string_view currentLabel() const;
  void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
  void gotoAndStop(int frame);
  void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
  void gotoAndPlay(int frame);
  // Like gotoAndStop(), but enters the label as if from another one even when it is already shown.
  void enterAfresh(std::string_view label);

  // The tree.
  Clip* parent() const { return parent_; }
  bool isOnStage() const;
  using Children = std::list<std::shared_ptr<Clip>>;
  const Children& children() const { return children_; }
  Clip& firstChild() const;
  // Puts a new instance of a symbol above all other children. An unknown symbol throws.
  Clip& addChild(std::string_view symbolName, std::string_view instanceName = {});
  // Puts a new instance in the place of the first child. An unknown symbol throws and changes nothing.
  Clip& replaceFirstChild(std::string_view symbolName, std::string_view instanceName);
  void removeChild(Clip& child);

  // The descendant at a path (see findClip), or null when there is none of this class.
  template <typename T = Clip>
  T* findChild(std::string_view path) const {
    return dynamic_cast<T*>(findDescendant(path));
  }
  // The same, for one that must be there.
  template <typename T = Clip>
  T& child(std::string_view path) const {
    return require(findChild<T>(path), path);
  }
  // The nearest ancestor of a class, which must be there.
  template <typename T>
  T& ancestor() const {
    Clip* clip = parent_;
    while (clip != nullptr && dynamic_cast<T*>(clip) == nullptr) clip = clip->parent_;
    return require(dynamic_cast<T*>(clip), "ancestor of that class");
  }

  // Whether a tap area may lie in it or below it. When not, it is decoration, and the hit test passes it by.
  bool mayTakeTaps() const { return symbol_->takesTaps || holdsAddedTaps_; }

  // The look.
  bool isVisible() const { return isVisible_; }
  void setVisible(bool isVisible) { isVisible_ = isVisible; }
  Matrix transform() const { return poser_.restTransform(); }
  void setTransform(const Matrix& transform) { poser_.setTransform(transform); }
  // Shows it this far from where it stands, on top of its timeline, its motions and its transform, as a shake
  // does. Like a motion it moves no tap area.
  void setOffset(Point offset) { poser_.setOffset(offset); }
  const Poser& poser() const { return poser_; }
  // Its place among its siblings: the index of its placement, or above all those if code added it.
  int depth() const { return depth_; }

  // Events. A clip has one handler for each, so wiring it again replaces it and a tap acts once.
  void onTap(Handler handler) { pointerHandlers_.tap = std::move(handler); }
  void onPress(Handler handler) { pointerHandlers_.press = std::move(handler); }
  void onRelease(Handler handler) { pointerHandlers_.release = std::move(handler); }
  void onEveryFrame(Handler handler) { everyFrame_ = std::move(handler); }
  const PointerHandlers& pointerHandlers() const { return pointerHandlers_; }
  bool isControl() const {
    return pointerHandlers_.tap || pointerHandlers_.press || pointerHandlers_.release;
  }

 protected:
  // Runs once, when the clip has its parent and the children of its first frame, before that frame's scripts.
  virtual void setUp() {}
  // Adds a script that runs each time the frame is entered.
  void atFrame(int frame, Handler script) { scripts_.emplace_back(frame, std::move(script)); }
  void atLabel(std::string_view label, Handler script) { atFrame(frameOf(label), std::move(script)); }
  // Adds the script at every frame of a cue of the table.
  void atCue(std::string_view cue, const Handler& script) {
    for (const int frame : symbol().cued(cue).frames) atFrame(frame, script);
  }
  int frameOfCue(std::string_view cue) const { return symbol().cued(cue).frames.front(); }

  // Starts a chain with this sound. The chain keeps the clip and its present ancestors in memory.
  SoundChain play(SoundHandle sound) { return chain().then(sound); }
  void playLoop(SoundHandle sound, int repeats = kEndlessRepeats) { chain().thenLoop(sound, repeats); }
  // A chain with no sound yet: its first steps run at once.
  SoundChain chain();
  void stopAllSounds() const;

 private:
  friend class ClipFactory;
  friend class Stage;

  enum class Move { kStep, kJump, kAfresh };
  static constexpr int kAddedDepth = std::numeric_limits<int>::max();

  template <typename T>
  T& require(T* found, std::string_view what) const {
    if (found == nullptr) throw std::runtime_error(symbol_->name + " has no " + std::string(what));
    return *found;
  }

  Clip* findDescendant(std::string_view path) const;
  int frameOf(std::string_view label) const { return symbol_->labelled(label).frames.first; }
  void start();
  void startChildren();
  void tick();
  void moveTo(int frame, Move move);
  void dropStaleChildren(int oldFrame, Move move);
  void placeChildren();
  void runScripts();
  Clip& adopt(std::shared_ptr<Clip> child, std::string_view instanceName, int depth,
              Children::iterator before);

  Stage* stage_ = nullptr;
  const Symbol* symbol_ = nullptr;
  std::string name_;
  Clip* parent_ = nullptr;
  // By depth. A list, so that a clip leaves as quickly among thousands of siblings, a flood of tap effects,
  // as among a few.
  Children children_;
  Children::iterator place_;  // its own among its parent's children
  int depth_ = kAddedDepth;
  Poser poser_;
  bool isVisible_ = true;
  bool holdsAddedTaps_ = false;  // code has added below it a clip that may take taps

  bool isStarted_ = false;
  int frame_ = 1;
  bool isPlaying_ = true;
  std::int64_t movedAt_ = 0;  // a clip that a script has moved sits out the rest of that stage frame
  std::vector<std::pair<int, Handler>> scripts_;
  bool isInScript_ = false;
  bool areScriptsDue_ = false;

  PointerHandlers pointerHandlers_;
  Handler everyFrame_;
};

}  // namespace beltsim
