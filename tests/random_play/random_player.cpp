/*
 * Turns random numbers into lines of the replay protocol and throws as soon as an answer or a
 * measurement breaks a rule. Each step picks a wait or a gesture, sends it through say(), which
 * reports the line and searches the answer for logged errors, and then checks the bounds. Points
 * are chosen from the clips that the replay's stage holds at that moment. The closing walk sends
 * its lines through the same say(), by fixed control names.
 */
#include "random_play/random_player.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "runtime/clip_path.h"
#include "runtime/hit_test.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT(bugprone-reserved-identifier)
#endif

namespace beltsim {
namespace {

// Each is a few times what the busiest screen needs.
constexpr std::size_t kMostClips = 2500;
constexpr std::size_t kMostPlaybacks = 64;
constexpr std::size_t kMostTimers = 64;
constexpr std::size_t kMostHeapGrowth = 2 << 20;

// The sanitizer puts its own allocator in place of malloc, so glibc's figures would not show what
// is in use there.
std::size_t heapBytes() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

std::size_t countClips(const Clip& clip) {
  std::size_t count = 1;
  for (const auto& child : clip.children()) count += countClips(*child);
  return count;
}

// A hidden clip ends the descent, so controls inside it are left out even if they are visible
// themselves.
void collectControls(const Clip& clip, std::vector<const Clip*>& controls) {
  if (!clip.isVisible()) return;
  if (clip.isControl()) controls.push_back(&clip);
  for (const auto& child : clip.children()) collectControls(*child, controls);
}

// These undo what has been built up, so a player who took them at every chance would never get far.
bool isSetback(const Clip& control) {
  const std::string path = pathOf(control);
  return path.starts_with("beltButton") || path.starts_with("noticeButton") ||
         path.ends_with("removeButton") || path.ends_with("Out");
}

std::string at(std::string_view command, Point point) {
  return std::string(command) + " " + std::to_string(std::lround(point.x)) + " " +
         std::to_string(std::lround(point.y));
}

bool contains(const std::string& text, std::string_view piece) {
  return text.find(piece) != std::string::npos;
}

void require(bool holds, const std::string& fault) {
  if (!holds) throw std::runtime_error(fault);
}

}  // namespace

// replay_ is declared before heapAtStart_, so the first measurement already includes the replay,
// and only later growth counts against the bound.
RandomPlayer::RandomPlayer(const Library& library, std::uint64_t seed, LineListener onLine)
    : random_(seed), onLine_(std::move(onLine)), replay_(library), heapAtStart_(heapBytes()) {}

void RandomPlayer::step() {
  const int roll = below(100);
  if (roll < 32) {
    say("wait " + std::to_string(randomWait()));
  } else {
    // Rolls 32 to 41 keep the last point, so that a release or a second tap can land where the
    // last gesture did. The other 58 in 100 choose anew, one in twelve of them anywhere on the
    // stage.
    if (roll >= 42) lastPoint_ = below(12) == 0 ? pointIn(kStageRect) : pointOnControl();
    constexpr const char* kGestures[] = {"press", "release", "tap"};
    // Of ten draws, 0 is a press, 1 a release, and 2 to 9 are all cut to 2, a tap.
    say(at(kGestures[std::min(below(10), 2)], lastPoint_));
  }
  checkBounds();
}

// Within a frame, within an animation, within a chain, or past its end.
int RandomPlayer::randomWait() {
  constexpr int kLongest[] = {1, 40, 150, 150, 500, 500, 1500, 1500, 4000, 15000};
  return below(kLongest[below(std::ssize(kLongest))]);
}

Point RandomPlayer::pointIn(const Rect& bounds) {
  const auto within = [this](float length) {
    return static_cast<float>(below(static_cast<int>(length) + 1));
  };
  return {bounds.x + within(bounds.width), bounds.y + within(bounds.height)};
}

Point RandomPlayer::pointOnControl() {
  constexpr int kTries = 40;
  Clip& top = replay_.stage().top();
  std::vector<const Clip*> controls;
  collectControls(top, controls);
  // The test for an empty list also keeps below() from dividing by zero.
  for (int tries = 0; tries < kTries && !controls.empty(); ++tries) {
    const Clip& control = *controls[static_cast<std::size_t>(below(static_cast<int>(controls.size())))];
    if (isSetback(control) && below(5) != 0) continue;
    const Point point = pointIn(tapBounds(control));
    // Another clip may lie over the control here, so a point counts only if the hit test comes
    // back to it.
    if (controlOf(hitTest(top, point)) == &control) return point;
  }
  return pointIn(kStageRect);
}

void RandomPlayer::checkBounds() {
  Stage& stage = replay_.stage();
  require(countClips(stage.top()) <= kMostClips, "too many clips");
  require(stage.sound().playbackCount() <= kMostPlaybacks, "too many playbacks");
  require(stage.timers().count() <= kMostTimers, "too many timers");
  require(heapBytes() <= heapAtStart_ + kMostHeapGrowth, "the heap keeps growing");
}

void RandomPlayer::findWayBack() {
  say("wait 3000");
  for (const char* way :
       {"playButton", "areaMenuList.okButton", "areaChangeItem.buttonClose", "areaNoti.buttonClose"}) {
    tryTap(way);
  }
  if (!say("label matchCard").starts_with("ok")) {
    mustTap("beltButton");
    mustTap("menuItemTregroun");
  }
  for (const char* button : {"displayHenshinUnit", "selectCardLeft", "selectCardRight"}) {
    tryTap(std::string(button) + ".removeButton");
  }
  mustTap("selectCardLeft.activeButton");
  mustTap("menuSelectSpecial");
  mustTap("areaMenuList.bomiku");
  mustTap("activeLeftOver");
  mustTap("activeLeftOver");
  say("wait 8000");
  require(contains(mustTap("activeLeftHiddenButton"), "play tregroDriverHenshinActiveSound"), "a dead end");
}

std::string RandomPlayer::say(const std::string& line) {
  // Reported before it is carried out, so a line that crashes the process is already in the
  // script.
  onLine_(line);
  std::string answer = replay_.answer(line);
  // The only line that the toys log on purpose is a card's origin, a single word.
  for (auto log = answer.find("log "); log != std::string::npos; log = answer.find("\nlog ", log + 1)) {
    // In "log abc\n" the word ends at a line feed and passes; in "log no such clip\n" it ends at a
    // space, which marks an error.
    const auto wordEnd = answer.find_first_of(" \n", answer.find(' ', log) + 1);
    require(answer[wordEnd] == '\n', "an error in the log:\n" + answer);
  }
  return answer;
}

bool RandomPlayer::tryTap(std::string_view path) { return say("tap " + std::string(path)).ends_with("ok\n"); }

std::string RandomPlayer::mustTap(std::string_view path) {
  std::string answer = say("tap " + std::string(path));
  require(answer.ends_with("ok\n"), "a dead end: " + answer);
  return answer;
}

}  // namespace beltsim
