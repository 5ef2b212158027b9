#include <cmath>
#include <map>
#include <set>

#include "runtime/text.h"
#include "scenarios/player.h"

namespace beltsim {
namespace {

using testing::IsEmpty;

// The least height of a capital, in stage units: eight pixels where the stage is 390 pixels high.
constexpr float kSmallestCapital = 24;

// A step of a walk: a number waits that many milliseconds, a path is tapped, and "cards LEFT RIGHT" picks
// cards for the main belt and pushes them in ("-" leaves a slot empty).
using Walk = std::vector<std::string_view>;
constexpr std::string_view kCardsStep = "cards ";

// The words of one sprite, as they stand on the stage.
struct Words {
  const Sprite* sprite;
  std::size_t order;  // in the scene, from the back
  Rect box;
};

std::string_view nameOf(const Sprite& sprite) { return sprite.picture->name; }

// A card's face and logo are named as the card is; all other art lies in a folder.
bool isCard(const Sprite& sprite) { return nameOf(sprite).find('/') == std::string_view::npos; }

// How tall the picture's capitals stand on the stage: its own, times the transform's stretch upwards.
float capitalOnStage(const Sprite& sprite) {
  return sprite.picture->capitalHeight * std::hypot(sprite.transform.c, sprite.transform.d);
}

bool overlaps(const Rect& one, const Rect& other) {
  return one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height &&
         other.y < one.y + one.height;
}

// What the walks found, each as "walk: picture ...".
struct Findings {
  std::set<std::string> small;       // words, with the height of their capitals
  std::set<std::string> smallNames;  // the names on the cards of the menu, likewise
  std::set<std::string> covered;     // hints, with the art over them
  std::set<std::string> hintsSeen;   // pictures
};

// Plays walks through every screen and looks at the words on each, after every step.
class Reader : public Player {
 public:
  void play(std::string_view name, const Walk& walk) {
    look(name);
    for (const std::string_view step : walk) {
      if (const auto milliseconds = parseNumber<int>(step)) {
        waitLooking(name, *milliseconds);
      } else if (step.starts_with(kCardsStep)) {
        const auto cards = split(step.substr(kCardsStep.size()), " ");
        insertPair(cards.at(0) == "-" ? "" : cards.at(0), cards.at(1));
        waitLooking(name, kSettle);
      } else {
        tap(step);
        waitLooking(name, kSettle);
      }
    }
  }

  Findings findings;

 private:
  // Long enough for what a tap brings in to have arrived.
  static constexpr int kSettle = 400;
  static constexpr int kLookEvery = 200;

  // Words may swell or slide in; they are read once they stand.
  void waitLooking(std::string_view name, int milliseconds) {
    for (int waited = 0; waited < milliseconds;) {
      const int step = std::min(kLookEvery, milliseconds - waited);
      wait(step);
      waited += step;
      if (waited >= kSettle) look(name);
    }
  }

  void look(std::string_view name) {
    Scene scene;
    replay().stage().draw(scene);
    const bool isMenuOpen = label("areaMenuList") != "none";
    // The chooser and the help draw the toys in miniature beside their words: only the words are read.
    const bool isPopUpOpen = isMenuOpen || label("areaNoti") != "none" || label("areaChangeItem") != "none";
    std::vector<Words> words;
    for (std::size_t i = 0; i < scene.size(); ++i) {
      const Sprite& sprite = scene[i];
      if (sprite.picture->capitalHeight <= 0 || sprite.colour.alpha < kShown) continue;
      // A card on a belt is there for its picture: its name is read in the menu.
      if (isCard(sprite) && !isMenuOpen) continue;
      if (isPopUpOpen && !isPopUp(sprite) && !isCard(sprite)) continue;
      const Rect box = sprite.transform.apply(sprite.picture->bounds);
      if (!overlaps(box, kStageRect)) continue;
      words.push_back({&sprite, i, box});
      if (capitalOnStage(sprite) < kSmallestCapital) {
        (isCard(sprite) ? findings.smallNames : findings.small)
            .insert(std::string(name) + ": " + std::string(nameOf(sprite)) + " " +
                    std::to_string(std::lround(capitalOnStage(sprite))));
      }
    }
    for (const Words& shown : words) {
      if (!isHint(*shown.sprite)) continue;
      findings.hintsSeen.insert(std::string(nameOf(*shown.sprite)));
      for (std::size_t i = shown.order + 1; i < scene.size(); ++i) {
        const Sprite& over = scene[i];
        const bool isOtherHint = isHint(over) && over.picture->capitalHeight > 0;
        if (isOtherHint || isPopUp(over)) continue;
        if (overlaps(shown.box, over.transform.apply(over.picture->bounds))) {
          findings.covered.insert(std::string(name) + ": " + std::string(nameOf(*shown.sprite)) + " under " +
                                  std::string(nameOf(over)));
        }
      }
    }
  }

  // What the belts and their units say: what to do next, and what a slot or a window holds. Their art names
  // them so.
  static bool isHint(const Sprite& sprite) {
    const std::string_view name = nameOf(sprite);
    return name.find(".say") != std::string_view::npos || name.starts_with("bimjixriver/captions.") ||
           name.starts_with("geskedamrusher/captions.") || name.starts_with("vostrelriver/signs.") ||
           name == "driver/slot.vacancy";
  }

  // The bars, the pop-ups and the notices stand in front of the toys on purpose.
  static bool isPopUp(const Sprite& sprite) {
    return nameOf(sprite).starts_with("menu/") || nameOf(sprite).starts_with("shell/");
  }

  static constexpr float kShown = .3F;
};

const Walk kPair = {"cards troultdil1 meifrogoul", "3000"};

Walk with(Walk first, const Walk& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// Both handles: transform, close and arm, finish; each with its show.
const Walk kRound = {"activeLeftHiddenButton", "9000", "activeLeftHiddenButton", "3000",
                     "activeLeftHiddenButton", "9000"};

const std::map<std::string_view, Walk>& walks() {
  static const std::map<std::string_view, Walk> kWalks = {
      {"main belt", with(kPair, kRound)},
      {"sword", with(with({"displayHenshinUnit", "menuItemTregrounpaslouk", "2000"}, kPair), kRound)},
      {"ring", with(with({"displayHenshinUnit", "menuItemYilpaskelt", "2000"}, kPair), kRound)},
      {"igniter", with(with({"displayHenshinUnit", "menuItemTregroufestulsain", "2000"}, kPair), kRound)},
      {"burst", with(with({"displayHenshinUnit", "menuItemGeskedamdriver", "2000"}, kPair), kRound)},
      {"rainbow",
       with(with({"displayHenshinUnit", "menuItemPlonturfa", "2000", "urfaActive", "urfaActive", "2000"},
                 kPair),
            kRound)},
      {"line", with({"displayHenshinUnit", "menuItemBomiku", "2000", "cards - bomiku", "3000"}, kRound)},
      {"gun",
       with({"displayHenshinWeapon", "menuItemTregroungun", "2000", "areaWeapon.activeButtonOver", "3000"},
            kPair)},
      {"weapons",
       {"displayHenshinWeapon", "menuItemExtregrounpaslouk", "2000", "displayHenshinWeapon.removeButton",
        "displayHenshinWeapon", "menuItemTiltwomriser", "2000", "displayHenshinWeapon.removeButton",
        "displayHenshinWeapon", "menuItemTiltwomriserfroumrark", "2000", "displayHenshinWeapon.removeButton",
        "displayHenshinWeapon", "menuItemTregroutornado", "2000", "displayHenshinWeapon.removeButton",
        "displayHenshinWeapon", "menuItemRakplouzuk", "2000"}},
      {"card menu",
       {"selectCardLeft",     "menuSelectVehicle",    "menuSelectJob",       "menuSelectAnimal",
        "menuSelectArtifact", "menuSelectPlant",      "menuSelectOccult",    "menuSelectAncient",
        "menuSelectCosmic",   "menuSelectFantasy",    "menuSelectSpecial",   "menuSelectJaslous",
        "menuSelectInsect",   "changeModeCardRide",   "menuSelectVehicle",   "menuSelectVostrel",
        "vostrelNext",        "changeModeNormalRide", "changeModeCardFinal", "changeModeCardDark"}},
      {"choosers",
       {"beltButton", "areaChangeItem.buttonClose", "displayHenshinUnit", "areaChangeItem.buttonClose",
        "displayHenshinWeapon", "areaChangeItem.buttonClose", "beltButton", "menuItemVostrelriver", "2000",
        "displayHenshinWusral", "areaChangeItem.buttonClose", "displayVostrelWeapon"}},
      {"help",
       {"noticeButton",
        "areaNoti.buttonClose",
        "displayHenshinUnit",
        "menuItemYilpaskelt",
        "2000",
        "displayHenshinWeapon",
        "menuItemTregroutornado",
        "2000",
        "noticeButton",
        "areaNoti.buttonClose",
        "beltButton",
        "menuItemBimjix",
        "2000",
        "noticeButton",
        "areaNoti.buttonClose",
        "beltButton",
        "menuItemGeskedamrusher",
        "2000",
        "noticeButton",
        "areaNoti.buttonClose",
        "beltButton",
        "menuItemVostrelriver",
        "2000",
        "displayHenshinWusral",
        "menuItemWusral21",
        "2000",
        "displayVostrelWeapon",
        "menuItemVostrelMagnum",
        "2000",
        "noticeButton"}},
      {"scanning belt",
       {"beltButton", "menuItemBimjix", "2000", "selectCardLeft", "menuSelectOccult", "sloxvokix", "areaCard",
        "2500", "areaCard", "1000", "areaLever", "6000", "areaLever", "3000", "areaLever", "6000"}},
      {"card-base belt",
       {"beltButton", "menuItemGeskedamrusher", "2000", "selectCardLeft", "jouskefen", "cardSet", "3000",
        "changemodeRB.changeModeButton", "2000", "changemodeRB.activeButton", "6000",
        "changemodeRB.finishButton", "3000", "changemodeRB.activeButton", "8000"}},
      {"past-hero belt",
       {"beltButton", "menuItemVostrelriver", "2000", "selectCardLeft", "areaMenuList.vostrel",
        "vostrelDriver.areaCard", "vostrelDriver.areaCard", "1000", "buttonLeftOver", "6000",
        "buttonLeftOver", "3000", "buttonLeftOver", "8000"}},
      {"riser",
       {"beltButton", "menuItemVostrelriver", "2000", "displayHenshinWusral", "menuItemStojelriser", "2000"}},
      {"touch panel",
       {"beltButton", "menuItemVostrelriver", "2000", "displayVostrelWeapon", "menuItemVostrelMagnum",
        "displayHenshinWusral", "menuItemWusral21", "1500", "krekfreirButton", "gourkslenButton",
        "yaiserButton", "900"}},
  };
  return kWalks;
}

// Every walk once, for all the tests.
const Findings& walked() {
  static const Findings kFindings = [] {
    Findings all;
    for (const auto& [name, walk] : walks()) {
      Reader reader;
      reader.play(name, walk);
      const Findings& one = reader.findings;
      all.small.insert(one.small.begin(), one.small.end());
      all.smallNames.insert(one.smallNames.begin(), one.smallNames.end());
      all.covered.insert(one.covered.begin(), one.covered.end());
      all.hintsSeen.insert(one.hintsSeen.begin(), one.hintsSeen.end());
    }
    return all;
  }();
  return kFindings;
}

TEST(Words, TheWalksReachEveryKindOfHint) {
  EXPECT_THAT(
      walked().hintsSeen,
      testing::IsSupersetOf(
          {"driver/slot.sayPick", "driver/slot.sayPull", "driver/slot.sayClose", "driver/slot.sayPullFinish",
           "driver/slot.saySet", "units/ring.sayMode", "units/rainbow.sayDock", "bimjixriver/captions.pick",
           "bimjixriver/captions.transform", "geskedamrusher/captions.arm", "geskedamrusher/captions.fire",
           "vostrelriver/signs.close", "vostrelriver/signs.set", "vostrelriver/panel.sayOrder"}));
}

TEST(Words, EveryWordThatIsReadToPlayStandsTwentyFourUnitsTallInCapitals) {
  EXPECT_THAT(walked().small, IsEmpty());
}

TEST(Words, TheNamesOfTheCardsInTheMenuStandTwentyFourUnitsTallInCapitals) {
  EXPECT_THAT(walked().smallNames, IsEmpty());
}

TEST(Words, NoArtIsDrawnOverAHint) { EXPECT_THAT(walked().covered, IsEmpty()); }

}  // namespace
}  // namespace beltsim
