/*
 * Turns clip paths into touches on the replay, lets its time run and gives back the sounds as
 * short texts. The actions get their result from takeHeard(), which takes the events out of the
 * recorder, so a sound is reported by just one action. The menu helpers build on these: they find
 * the page that lists a card, walk there by tapping and then tap the card.
 */
#include "scenarios/player.h"

#include <algorithm>
#include <cctype>

#include "catalogue/voice_name.h"
#include "menu/menu_pages.h"
#include "replay/reach.h"
#include "runtime/clip_path.h"
#include "runtime/text.h"

namespace beltsim {
namespace {

using namespace std::chrono_literals;

// Cards are compared as whole words, so "vostrel" does not match "vostrelEX". The caller compares
// addresses, so the result must be the table's own entry and not a copy.
const MenuPage& pageOf(std::string_view card) {
  for (const MenuPage& page : menuPages()) {
    if (std::ranges::count(split(page.cards, " "), card) != 0) return page;
  }
  throw std::runtime_error("no page offers " + std::string(card));
}

// A page with the daybreak suffix is reached by the icon of the page without it.
std::string iconFor(std::string_view page) {
  if (page.ends_with(page::kDaybreakSuffix)) page.remove_suffix(page::kDaybreakSuffix.size());
  return voiceName("menuSelect", page, "");
}

}  // namespace

Heard joined(Heard first, const Heard& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

const Library& bakedLibrary() {
  static const Library library(Pack::read(linkedPackBytes()));
  return library;
}

int lengthOf(std::string_view key) {
  // At 48000 samples a second, 96000 samples would give 96000 / 48 = 2000 ms. The key must be in
  // the library, as the result of the lookup is used at once.
  return static_cast<int>(bakedLibrary().sound(std::string(key) + "Class")->samples / (kSampleRate / 1000));
}

SimulatorRoot& rootOf(Replay& replay) {
  return dynamic_cast<SimulatorRoot&>(replay.stage().top().firstChild());
}

Player::Player() {
  wait(3000);
  tapAndListen("playButton");
}

Heard Player::tap(std::string_view path) {
  replay_.tap(replay_.pointOn(path));
  return takeHeard();
}

Heard Player::press(std::string_view path) {
  replay_.press(replay_.pointOn(path));
  return takeHeard();
}

Heard Player::release(std::string_view path) {
  replay_.release(replay_.pointOn(path));
  return takeHeard();
}

Heard Player::wait(int milliseconds) {
  replay_.wait(std::chrono::milliseconds(milliseconds));
  return takeHeard();
}

Heard Player::waitFrames(int frames) {
  const auto last = replay_.stage().frameCount() + frames;
  while (replay_.stage().frameCount() < last) replay_.wait(1ms);
  return takeHeard();
}

Heard Player::listen() {
  // At least 700 ms pass even in silence, so animations that make no sound get their time too.
  do {
    replay_.wait(700ms);
  } while (replay_.recorder().isSpeaking());
  return takeHeard();
}

Heard Player::tapAndListen(std::string_view path) {
  // Kept in a variable so that the tap comes first: as two arguments of joined(), the tap and the
  // listening could run in either order.
  const Heard atOnce = tap(path);
  return joined(atOnce, listen());
}

Heard Player::tapTimes(std::string_view path, int times) {
  Heard heard;
  for (int done = 0; done < times; ++done) heard = joined(heard, tapAndListen(path));
  return heard;
}

void Player::turnToPageOf(std::string_view card) {
  const MenuPage& wanted = pageOf(card);
  const auto shown = [this]() -> const MenuPage& { return menuPage(label("areaMenuList")); };
  if (&shown() == &wanted) return;
  // Only pages with a next or previous button need walking, which starts from the icon of
  // kVostrel; other pages have an icon of their own.
  const bool isHero = !wanted.next.button.empty() || !wanted.previous.button.empty();
  tap(iconFor(isHero ? page::kVostrel : wanted.label));
  constexpr int kEnoughTaps = 8;
  // Within the right family the next button steps on, otherwise cardModeSelect changes the family.
  // If eight taps are not enough, the tap on the card in pickFromMenu() fails the test.
  for (int taps = 0; taps < kEnoughTaps && &shown() != &wanted; ++taps) {
    tap(shown().family == wanted.family ? shown().next.button : "cardModeSelect");
  }
}

Heard Player::pickFromMenu(std::string_view card) {
  turnToPageOf(card);
  return tap("areaMenuList.cardGrid." + std::string(card));
}

Heard Player::pick(Side side, std::string_view card) {
  tap(bySide(side, "selectCardLeft.activeButton", "selectCardRight.activeButton"));
  return pickFromMenu(card);
}

void Player::summon(Side side, std::string_view card) {
  // Gives nothing back: what it makes heard comes out with the next action.
  rootOf(replay_).child<CardMenu>("areaMenuList").selectAndPlayCardSummon(card, side);
}

Heard Player::insert(Side side, std::string_view card) {
  const std::string holder = bySide(side, "areaCardLeft", "areaCardRight");
  pick(side, card);
  tap(holder + ".ridecard");
  return tapAndListen(holder + ".cardBackside");
}

Heard Player::insertPair(std::string_view left, std::string_view right) {
  Heard heard;
  if (!left.empty()) heard = insert(Side::kLeft, left);
  if (!right.empty()) heard = insert(Side::kRight, right);
  return heard;
}

Heard Player::choose(std::string_view barButton, std::string_view item) {
  tap(barButton);
  return tapAndListen(item);
}

bool Player::canReach(std::string_view path) {
  const Clip* clip = findClip(replay_.stage().top(), path, Search::kVisible);
  return clip != nullptr && findTouchPoint(*clip);
}

bool Player::comesToRest() {
  wait(15000);
  Scene before;
  Scene after;
  replay_.stage().draw(before);
  waitFrames(7);
  replay_.stage().draw(after);
  return before == after;
}

Heard Player::takeHeard() {
  Heard heard;
  for (const std::string& event : replay_.recorder().takeEvents()) {
    const auto words = split(event, " ");
    if (words[0] == "play") {
      // "play aSound 1" becomes "aSound", and "play aSound 9999" becomes "aSound x9999". Events
      // other than play, stop and log are dropped.
      heard.push_back(std::string(words[1]) + (words[2] == "1" ? "" : " x" + std::string(words[2])));
    } else if (words[0] == "stop" || words[0] == "log") {
      EXPECT_THAT(event, testing::Not(testing::ContainsRegex("[Ee]rror|the library has no")));
      heard.push_back(event);
    }
  }
  return heard;
}

}  // namespace beltsim
