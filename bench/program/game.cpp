/*
 * Plays the simulator without a person: scripts are split into words that become waits or taps,
 * and both drive the main loop through turn(). Taps are real SDL mouse events, pushed on the queue
 * that the loop reads. turn() also collects the cost of each frame until takeFrames() fetches
 * them.
 */
#include "program/game.h"

#include <string>

#include "replay/reach.h"
#include "runtime/clip_path.h"
#include "runtime/text.h"

namespace beltsim {

using std::chrono::milliseconds;

Game::Game(const Library& library, AudioDevice* audio)
    : simulator_(library, {clock_, audio != nullptr ? *audio : silence_, http_, log_},
                 {"http://127.0.0.1:1/", "bench"}) {
  // In real time, since the pictures that are decoded ahead get no more time than a player gives them.
  hurry(false);
  play("3500 playButton 500");
  // The start screen's frames are dropped, so a caller's first takeFrames() holds only what the
  // caller has played.
  takeFrames();
}

void Game::play(std::string_view script) {
  for (const std::string_view word : split(script, " ")) {
    if (const auto span = parseNumber<int>(word)) {
      wait(milliseconds(*span));
    } else {
      tap(word);
    }
  }
}

Clip& Game::clip(std::string_view path) {
  Clip* found = findClip(stage().top(), path, Search::kVisible);
  if (found == nullptr) throw std::runtime_error("no visible clip " + std::string(path));
  return *found;
}

bool Game::shows(std::string_view path) { return findClip(stage().top(), path, Search::kVisible) != nullptr; }

Time Game::tap(std::string_view path) {
  const auto point = findTouchPoint(clip(path));
  if (!point) throw std::runtime_error("no finger can reach " + std::string(path));
  const Point pixel = window_.viewport().stageToPixels().apply(*point);
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{.button = {.type = type,
                               .button = SDL_BUTTON_LEFT,
                               .x = static_cast<int>(pixel.x),
                               .y = static_cast<int>(pixel.y)}};
    SDL_PushEvent(&event);
  }
  // Both events are queued before the timing starts. The turns go on until the release has left
  // the queue, so the press is covered too.
  return timeOf([this] {
    while (SDL_HasEvent(SDL_MOUSEBUTTONUP)) turn();
  });
}

// The sleep is here and not in the loop, so that a turn is all work.
Time Game::wait(Time span) {
  // The end is fixed once, so slow turns do not stretch the wait. With 100 ms to go and something
  // due in 40, it idles for 40, takes a turn and looks again; a due time already past gives no
  // idling.
  const Time end = clock_.now() + span;
  while (clock_.now() < end) {
    const Time idle = std::max(std::min(end, stage().nextDue()) - clock_.now(), Time::zero());
    if (isHurried_) {
      clock_.jumped += idle;
    } else {
      // Rounded up, since 0.4 ms cut to 0 would make the loop spin. With a null event SDL leaves
      // what arrives on the queue for the next turn.
      SDL_WaitEventTimeout(nullptr, static_cast<int>(std::chrono::ceil<milliseconds>(idle).count()));
    }
    if (clock_.now() < end) turn();
  }
  return clock_.now() - end;
}

Time Game::turn() {
  const auto paintedBefore = loop_.paintCount();
  const Time cost = timeOf([this] { loop_.turn(Time::zero()); });
  // A turn that painted nothing is no frame and would pull the figures down.
  if (loop_.paintCount() > paintedBefore) frames_.add(cost);
  return cost;
}

}  // namespace beltsim
