#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/clip.h"
#include "runtime/clip_factory.h"
#include "runtime/library.h"
#include "runtime/platform.h"
#include "runtime/pointer_router.h"
#include "runtime/sound_player.h"
#include "runtime/sprite.h"
#include "runtime/timers.h"
#include "runtime/url_loader.h"

namespace beltsim {

inline constexpr int kFramesPerSecond = 30;

// One running movie: the tree of clips and the services they use. A loop feeds it pointer events, calls
// deliverNotices() and runDue() whenever it wakes, and paints what draw() gives.
//
// Each of these is an event. An error ends its event and is logged; and a clip that is removed during an
// event lives until the event is over, so a handler may remove the clip that it belongs to.
class Stage {
 public:
  Stage(const Library& library, const Platform& platform);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // `finger` tells apart pointers that are down at the same time.
  void press(Point point, FingerId finger = 0);
  void release(Point point, FingerId finger = 0);

  // Hands on the ends of sounds and the outcome of a request.
  void deliverNotices();
  // Runs the timers and the frame that are due. After a stall it runs each once, not once for every miss.
  void runDue();
  // When runDue() next has something to do.
  Time nextDue() const;

  void draw(Scene& scene) const;
  // What the next few frames will show that this one does not, as far as the timelines tell.
  void findComingPictures(std::vector<const Picture*>& pictures) const;

  // The parent of all that is shown.
  Clip& top() const { return *top_; }
  const Library& library() const { return library_; }
  ClipFactory& clips() { return clips_; }
  SoundPlayer& sound() { return sound_; }
  Timers& timers() { return timers_; }
  UrlLoader& urlLoader() { return urlLoader_; }
  PointerRouter& pointers() { return pointers_; }
  Log& log() const { return platform_.log; }
  std::int64_t frameCount() const { return frameCount_; }

  // Keeps a removed clip until the present event is over.
  void retire(std::shared_ptr<Clip> clip) { retired_.push_back(std::move(clip)); }

 private:
  template <typename Handler>
  void runEvent(Handler&& handler);
  Time nextFrameDue() const;
  void runFrame();

  const Library& library_;
  Platform platform_;
  Symbol topSymbol_{.name = "the stage"};
  ClipFactory clips_;
  std::shared_ptr<Clip> top_;
  SoundPlayer sound_;
  Timers timers_;
  UrlLoader urlLoader_;
  PointerRouter pointers_;
  std::vector<std::shared_ptr<Clip>> retired_;
  std::vector<Clip*> ticking_;
  std::int64_t frameCount_ = 0;
  Time frameZero_;  // frame n is due n / kFramesPerSecond seconds after this
};

}  // namespace beltsim
