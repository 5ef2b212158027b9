/*
 * Measures what single frames cost in a Game that runs in this process. Openings are the taps that
 * first bring up a card page or another belt; for the frame figure, every show is first played
 * hurriedly and only the dearest is measured at length. Both figures stand beside empty frames
 * painted in the same game's window.
 */
#include <thread>

#include "program/measurements.h"
#include "program/shows.h"
#include "program/tours.h"

namespace beltsim {
namespace {

Samples emptyFrames(Window& window) {
  Samples frames;
  for (int frame = 0; frame < 200; ++frame) {
    // The sleep stays outside the timed part, so a sample holds only the clear and the present.
    std::this_thread::sleep_for(Time(std::chrono::seconds(1)) / kFramesPerSecond);
    frames.add(timeOf([&] {
      SDL_RenderClear(&window.renderer());
      SDL_RenderPresent(&window.renderer());
    }));
  }
  return frames;
}

Samples framesOf(const Show& show, Game& game, bool isHurried) {
  game.hurry(true);
  game.play(show.setUp);
  // Frames painted by the set-up are dropped here, so the samples returned belong to the
  // performance alone.
  game.takeFrames();
  game.hurry(isHurried);
  game.play(show.performance);
  return game.takeFrames();
}

}  // namespace

Results measureOpenings(const Rig& rig) {
  Game game(rig.library);
  const Samples pages = tourPages(game);
  const Samples belts = tourBelts(game);
  const double floor = emptyFrames(game.window()).median();
  const auto result = [&](const char* what, const Samples& samples) {
    return Result{what,
                  "ms",
                  samples.worst(),
                  floor,
                  33,
                  "median " + inWords(samples.median()) + " of " + std::to_string(samples.count()) +
                      "; floor: an empty frame"};
  };
  return {result("first opening of a card page, worst", pages), result("belt switch, worst", belts)};
}

// Every show is tried in a hurry, and the one with the dearest frames is then measured at its real pace.
Results measureFrames(const Rig& rig) {
  Game game(rig.library);
  Show busiest;
  double dearest = 0;
  for (const Show& show : allShows()) {
    const double cost = framesOf(show, game, true).p90();
    // This must come before `dearest` is raised, or no show would ever be taken. With costs of 4,
    // 6 and 5 ms the second one stays.
    if (cost > dearest) busiest = show;
    dearest = std::max(dearest, cost);
  }

  // Whole performances are added, so the count may pass 500. At 500 the p99 is the 495th span,
  // with five dearer ones above it.
  Samples frames;
  while (frames.count() < 500) frames.add(framesOf(busiest, game, false));
  return {{"a frame of the busiest scene, p99", "ms", frames.p99(), emptyFrames(game.window()).p99(), 8,
           "median " + inWords(frames.median()) + "; " + busiest.name}};
}

}  // namespace beltsim
