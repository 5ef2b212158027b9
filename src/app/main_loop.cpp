#include "app/main_loop.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "backends/sdl/touch.h"

namespace beltsim {
namespace {

bool spoilsPicture(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return false;
  const Uint8 change = event.window.event;
  return change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED ||
         change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_SHOWN;
}

}  // namespace

MainLoop::MainLoop(Stage& stage, Window& window, const Clock& clock, DecoderTools decoding)
    : stage_(stage),
      window_(window),
      clock_(clock),
      painter_(window.renderer(), stage.library().pack().pictures, stage.log(), clock, std::move(decoding)) {
  paintIfChanged();
}

bool MainLoop::turn(Time wakeBy) {
  Time due = std::min(wakeBy, stage_.nextDue());
  // A picture to be tried again waits, like the painting, while the window is hidden.
  if (window_.isShowing()) due = std::min(due, painter_.nextDue());
  sleepUntil(due);
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
    handle(event);
  }
  stage_.deliverNotices();
  stage_.runDue();
  paintIfChanged();
  return true;
}

void MainLoop::sleepUntil(Time due) const {
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - clock_.now());
  if (wait.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
}

void MainLoop::handle(const SDL_Event& event) {
  needsPaint_ |= spoilsPicture(event);
  const auto touch = Touch::from(event, window_.size(), window_.viewport());
  if (!touch) return;
  if (touch->isPress) {
    stage_.press(touch->point, touch->finger);
  } else {
    stage_.release(touch->point, touch->finger);
  }
}

void MainLoop::paintIfChanged() {
  if (!window_.isShowing()) return;
  scene_.clear();
  stage_.draw(scene_);
  if (needsPaint_ || scene_ != painted_) {
    painter_.paint(scene_, window_.viewport());
    SDL_RenderPresent(&window_.renderer());
    std::swap(scene_, painted_);
    ++paintCount_;
    // Once the frame is out, what the next ones will show is decoded, as far as the timelines foretell it.
    stage_.findComingPictures(coming_);
    painter_.expect(coming_);
  }
  // After the frame, so that nothing a player waits for comes second to it.
  needsPaint_ = painter_.advance();
}

}  // namespace beltsim
