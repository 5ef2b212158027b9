#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "replay/replay.h"
#include "shell/simulator_root.h"
#include "state/side.h"

namespace beltsim {

// What was heard, in order: "stop", a sound's key, "KEY x9999" for a loop, and "log TEXT".
using Heard = std::vector<std::string>;

Heard joined(Heard first, const Heard& second);

// The baked library, read once for all tests.
const Library& bakedLibrary();
// How long the sound of this key plays, in milliseconds.
int lengthOf(std::string_view key);
SimulatorRoot& rootOf(Replay& replay);

// Plays the real program with nothing but taps and patience. Each action gives what was heard during it.
// An error in the log fails the test, and so does a tap on something that no finger can reach.
class Player {
 public:
  // Starts on the main screen, with all quiet.
  Player();

  // No time passes in these.
  Heard tap(std::string_view path);
  Heard press(std::string_view path);
  Heard release(std::string_view path);

  Heard wait(int milliseconds);
  Heard waitFrames(int frames);
  // Waits until the short animations have played and nothing but loops is sounding.
  Heard listen();
  // A tap, and all that follows from it.
  Heard tapAndListen(std::string_view path);
  Heard tapTimes(std::string_view path, int times);

  // With the card menu open: turns to the card's page and taps it. Gives what that last tap made heard.
  Heard pickFromMenu(std::string_view card);
  // Opens the menu with a slot button and picks.
  Heard pick(Side side, std::string_view card);
  // Hands the belt a card that no page of the menu offers, as the partner search would.
  void summon(Side side, std::string_view card);
  // On the main belt: picks, flips, pushes in and listens.
  Heard insert(Side side, std::string_view card);
  // An empty name leaves that slot alone. Gives what the last card made heard.
  Heard insertPair(std::string_view left, std::string_view right);
  // Opens the item chooser with a bar button, taps an item and listens.
  Heard choose(std::string_view barButton, std::string_view item);
  // Works the main belt's handles and listens.
  Heard pull() { return tapAndListen("activeLeftHiddenButton"); }

  std::string label(std::string_view path) { return std::string(replay_.clip(path).currentLabel()); }
  // The name of the art in a card window or a logo window.
  std::string shownIn(std::string_view path) { return replay_.clip(path).firstChild().symbol().name; }
  bool canReach(std::string_view path);
  // Whether the picture stops changing once the hints have run out.
  bool comesToRest();

  Replay& replay() { return replay_; }
  // What was heard since the last action, for a test that has worked replay() itself.
  Heard takeHeard();

 private:
  void turnToPageOf(std::string_view card);

  Replay replay_{bakedLibrary()};
};

}  // namespace beltsim
