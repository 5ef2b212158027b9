#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "replay/reach.h"
#include "runtime/text.h"
#include "scenarios/player.h"

namespace beltsim {
namespace {

using testing::IsEmpty;

// The least height of a capital, in stage units: eight pixels where the stage is 390 pixels high.
constexpr float kSmallestCapital = 24;
// A plate frames its words closely: it is at most three times as wide as they are, and reaches at most two of
// their capitals above and below them.
constexpr float kPlateWidth = 3;
constexpr float kPlateMargin = 2;

// A step of a walk: a number waits that many milliseconds, a path is tapped, "cards LEFT RIGHT" picks cards
// for the main belt, flips them and pushes them in ("-" leaves a slot empty), and "pick CARD" picks a card in
// a card menu that is open.
using Walk = std::vector<std::string_view>;
constexpr std::string_view kCardsStep = "cards ";
constexpr std::string_view kPickStep = "pick ";

// They stand in front of every screen, and only the notice, the tap effects and the banner stand in front of
// them.
constexpr std::string_view kPopUps[] = {"areaNoti", "areaChangeItem", "areaMenuList"};
constexpr std::string_view kNotice = "areaNetwork";

// The words of one sprite, as they stand on the stage.
struct Words {
  const Sprite* sprite;
  std::size_t order;  // in the scene, from the back
  Rect box;
};

std::string_view nameOf(const Sprite& sprite) { return sprite.picture->name; }

// A card's face and logo are named as the card is; all other art lies in a folder.
bool isCard(const Sprite& sprite) { return nameOf(sprite).find('/') == std::string_view::npos; }

Rect boxOf(const Sprite& sprite) { return sprite.transform.apply(sprite.picture->bounds); }

// How tall the picture's capitals stand on the stage: its own, times the transform's stretch upwards.
float capitalOnStage(const Sprite& sprite) {
  return sprite.picture->capitalHeight * std::hypot(sprite.transform.c, sprite.transform.d);
}

bool overlaps(const Rect& one, const Rect& other) {
  return one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height &&
         other.y < one.y + one.height;
}

bool holds(const Rect& outer, const Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
         outer.y + outer.height >= inner.y + inner.height;
}

using Names = std::set<std::string, std::less<>>;

void addWordsIn(const Symbol& symbol, Names& words) {
  if (symbol.picture != nullptr && symbol.picture->capitalHeight > 0) words.insert(symbol.name);
  for (const Placement& placement : symbol.placements) {
    if (placement.symbol != nullptr) addWordsIn(*placement.symbol, words);
  }
}

// What the toys say: what to do next, and what a slot, a window or a mode holds. These are the words that
// the clips lift in front of all art: each picture with words that a clip places `lifted`, or that lies,
// however deep, in a clip placed so.
const Names& hintsInClips() {
  static const Names kHints = [] {
    Names hints;
    for (const Symbol& symbol : bakedLibrary().symbols()) {
      for (const Placement& placement : symbol.placements) {
        if (placement.isLifted && placement.symbol != nullptr) addWordsIn(*placement.symbol, hints);
      }
    }
    return hints;
  }();
  return kHints;
}

bool isHint(const Sprite& sprite) { return hintsInClips().contains(nameOf(sprite)); }

// The bars, the pop-ups and the notices stand in front of the toys on purpose.
bool isPopUp(const Sprite& sprite) {
  return nameOf(sprite).starts_with("menu/") || nameOf(sprite).starts_with("shell/");
}

// What the walks found, each as "walk: picture ...".
struct Findings {
  std::set<std::string> small;       // words, with the height of their capitals
  std::set<std::string> smallNames;  // the names on the cards of the menu, likewise
  std::set<std::string> covered;     // hints and their plates, with the art over them
  std::set<std::string> overFront;   // art of a screen or a bar, with what of a pop-up or notice it lies over
  Names hintsSeen;                   // pictures
};

// Plays walks through every screen, offline, and looks at the words on each, after every step.
class Reader : public Player {
 public:
  // The probe's request fails, as it does without a network, so the notice shows on every screen.
  Reader() {
    for (int waited = 0; waited < kProbeTime && label(kNotice) != "active"; waited += kLookEvery) {
      replay().http().finish(HttpOutcome::kFailed);
      wait(kLookEvery);
    }
    wait(kSettle);
    EXPECT_EQ(label(kNotice), "active");
  }

  void play(std::string_view name, const Walk& walk) {
    look(name);
    for (const std::string_view step : walk) {
      if (const auto milliseconds = parseNumber<int>(step)) {
        waitLooking(name, *milliseconds);
      } else if (step.starts_with(kCardsStep)) {
        const auto cards = split(step.substr(kCardsStep.size()), " ");
        insertLooking(name, Side::kLeft, cards.at(0));
        insertLooking(name, Side::kRight, cards.at(1));
      } else if (step.starts_with(kPickStep)) {
        pickFromMenu(step.substr(kPickStep.size()));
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
  // The probe asks every four seconds.
  static constexpr int kProbeTime = 4400;

  // Words may swell or slide in; they are read once they stand.
  void waitLooking(std::string_view name, int milliseconds) {
    for (int waited = 0; waited < milliseconds;) {
      const int step = std::min(kLookEvery, milliseconds - waited);
      wait(step);
      waited += step;
      if (waited >= kSettle) look(name);
    }
  }

  // Each step of it has words of its own under the card.
  void insertLooking(std::string_view name, Side side, std::string_view card) {
    if (card == "-") return;
    const std::string holder = bySide(side, "areaCardLeft", "areaCardRight");
    pick(side, card);
    waitLooking(name, kSettle);
    tap(holder + ".ridecard");
    waitLooking(name, kSettle);
    tap(holder + ".cardBackside");
    waitLooking(name, kSettle);
  }

  // Which sprites of the scene come from the pop-ups and all that the stage places after them: those that
  // are left with the screens and the bars under them hidden.
  std::vector<bool> inFront(const Scene& scene) {
    const Clip& root = rootOf(replay());
    std::vector<Clip*> screens;
    for (const auto& child : root.children()) {
      if (std::ranges::find(kPopUps, child->name()) != std::end(kPopUps)) break;
      if (child->isVisible()) screens.push_back(child.get());
    }
    for (Clip* screen : screens) screen->setVisible(false);
    Scene front;
    replay().stage().draw(front);
    for (Clip* screen : screens) screen->setVisible(true);
    std::vector<bool> isFront(scene.size(), false);
    auto next = front.begin();
    for (std::size_t i = 0; i < scene.size() && next != front.end(); ++i) {
      if (scene[i] != *next) continue;
      isFront[i] = true;
      ++next;
    }
    return isFront;
  }

  void look(std::string_view name) {
    const Stage& stage = replay().stage();
    Scene scene;
    stage.draw(scene);
    const std::vector<bool> inFront = this->inFront(scene);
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
      const Rect box = boxOf(sprite);
      if (!overlaps(box, kStageRect)) continue;
      words.push_back({&sprite, i, box});
      if (capitalOnStage(sprite) < kSmallestCapital) {
        (isCard(sprite) ? findings.smallNames : findings.small)
            .insert(std::string(name) + ": " + std::string(nameOf(sprite)) + " " +
                    std::to_string(std::lround(capitalOnStage(sprite))));
      }
    }
    for (const Words& shown : words) {
      if (!isHint(*shown.sprite) || inFront[shown.order]) continue;
      findings.hintsSeen.insert(std::string(nameOf(*shown.sprite)));
      const std::string hint = std::string(name) + ": " + std::string(nameOf(*shown.sprite));
      findCovers(hint, scene, inFront, shown.order, shown.box, false);
      if (const auto plate = plateOf(scene, shown)) {
        findCovers(hint + "'s plate " + std::string(nameOf(scene[*plate])), scene, inFront, *plate,
                   boxOf(scene[*plate]), true);
      }
    }
    findOverFront(name, scene, inFront);
  }

  // Art after the sprite at `order` that lies over its box, but for what stands in front on purpose. Words
  // over words are read as neither, so no other hint may lie over a hint's words either. A plate is there for
  // the words on it: light may play over it as over any surface, but no art may come between the two.
  void findCovers(const std::string& what, const Scene& scene, const std::vector<bool>& inFront,
                  std::size_t order, const Rect& box, bool isPlate) {
    for (std::size_t i = order + 1; i < scene.size(); ++i) {
      const Sprite& over = scene[i];
      if (isPopUp(over) || inFront[i] || (isPlate && (isHint(over) || over.isLight))) continue;
      if (overlaps(box, boxOf(over))) findings.covered.insert(what + " under " + std::string(nameOf(over)));
    }
  }

  // The art right behind a hint's words that frames them, if there is any: the smallest such picture.
  static std::optional<std::size_t> plateOf(const Scene& scene, const Words& words) {
    const float margin = kPlateMargin * capitalOnStage(*words.sprite);
    std::optional<std::size_t> plate;
    float plateArea = 0;
    for (std::size_t i = 0; i < words.order; ++i) {
      const Rect box = boxOf(scene[i]);
      if (scene[i].isLight || isHint(scene[i]) || !holds(box, words.box) ||
          box.width > kPlateWidth * words.box.width || box.height > words.box.height + 2 * margin) {
        continue;
      }
      if (!plate || box.width * box.height < plateArea) {
        plate = i;
        plateArea = box.width * box.height;
      }
    }
    return plate;
  }

  // Whatever is painted over a pop-up, the notice or the banner must be theirs too.
  void findOverFront(std::string_view name, const Scene& scene, const std::vector<bool>& inFront) {
    const auto first = std::ranges::find(inFront, true);
    for (auto i = static_cast<std::size_t>(first - inFront.begin()) + 1; i < scene.size(); ++i) {
      if (inFront[i]) continue;
      for (std::size_t j = 0; j < i; ++j) {
        if (!inFront[j] || !overlaps(boxOf(scene[i]), boxOf(scene[j]))) continue;
        findings.overFront.insert(std::string(name) + ": " + std::string(nameOf(scene[i])) + " over " +
                                  std::string(nameOf(scene[j])));
        break;
      }
    }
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
// Taking a card out of a transformed belt shuts it, and then the handles only open it.
const Walk kOneOut = {"selectCardLeft.removeButton", "2000", "activeLeftHiddenButton", "2000"};

const std::map<std::string_view, Walk>& walks() {
  static const std::map<std::string_view, Walk> kWalks = {
      {"main belt", with(with(kPair, kRound), kOneOut)},
      {"sword", with(with({"displayHenshinUnit", "menuItemTregrounpaslouk", "2000"}, kPair), kRound)},
      // The ring chooses a mode twice before the transformation, and charges and links after it.
      {"ring", with(with({"displayHenshinUnit", "menuItemYilpaskelt", "2000", "ringButton", "2000",
                          "ringButton", "2000"},
                         kPair),
                    {"activeLeftHiddenButton", "9000", "ringButton", "3000", "ringButton", "3000",
                     "activeLeftHiddenButton", "3000", "activeLeftHiddenButton", "9000"})},
      {"igniter", with(with({"displayHenshinUnit", "menuItemTregroufestulsain", "2000"}, kPair), kRound)},
      {"burst", with(with({"displayHenshinUnit", "menuItemGeskedamdriver", "2000"}, kPair), kRound)},
      {"rainbow",
       with(with({"displayHenshinUnit", "menuItemPlonturfa", "2000", "urfaActive", "urfaActive", "2000"},
                 kPair),
            kRound)},
      {"line", with({"displayHenshinUnit", "menuItemBomiku", "2000", "cards - bomiku", "3000"}, kRound)},
      // Other cards go straight to the line unit's finish, which leaves the belt open and not transformed.
      {"line, other cards",
       {"displayHenshinUnit", "menuItemBomiku", "2000", "cards troultdil1 meifrogoul", "3000",
        "activeLeftHiddenButton", "12000", "activeLeftHiddenButton", "3000"}},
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
      // Once transformed it takes a second card, which drains with four pushes.
      {"scanning belt",
       with({"beltButton", "menuItemBimjix", "2000", "selectCardLeft", "menuSelectOccult", "sloxvokix",
             "areaCard", "2500", "areaCard", "1000", "areaLever", "6000"},
            {"areaSelectCard2", "pick sliha", "areaCard2", "1500", "areaCard2", "1500", "areaCard2",
             "areaCard2", "areaCard2", "1500", "areaLever", "3000", "areaLever", "6000"})},
      {"card-base belt",
       {"beltButton", "menuItemGeskedamrusher", "2000", "selectCardLeft", "jouskefen", "cardSet", "3000",
        "changemodeRB.changeModeButton", "2000", "changemodeRB.activeButton", "6000",
        "changemodeRB.finishButton", "3000", "changemodeRB.activeButton", "8000"}},
      {"past-hero belt",
       {"beltButton", "menuItemVostrelriver", "2000", "selectCardLeft", "areaMenuList.vostrel",
        "vostrelDriver.areaCard", "vostrelDriver.areaCard", "1000", "buttonLeftOver", "6000",
        "buttonLeftOver", "3000", "buttonLeftOver", "8000"}},
      // A card for the gun counts as a transformation, so the handles then only open the belt.
      {"past-hero gun",
       {"beltButton", "menuItemVostrelriver", "2000", "selectCardLeft", "areaMenuList.vostrel",
        "vostrelDriver.areaCard", "vostrelDriver.areaCard", "1000", "displayVostrelWeapon",
        "menuItemVostrelMagnum", "2000", "summonButton", "areaMenuList.vostrel", "3000", "buttonLeftOver",
        "3000"}},
      {"riser",
       {"beltButton", "menuItemVostrelriver", "2000", "displayHenshinWusral", "menuItemStojelriser", "2000",
        "selectCardLeft", "areaMenuList.vostrel", "areaRiser.areaCard.ridecard", "1000",
        "areaRiser.activeButton", "8000", "areaRiser.buttonAttack", "3000", "areaRiser.areaRotate", "8000"}},
      // An order begun in the middle goes astray; the whole order transforms, and then each emblem has its
      // final.
      {"touch panel", with(with({"beltButton", "menuItemVostrelriver", "2000", "displayVostrelWeapon",
                                 "menuItemVostrelMagnum", "displayHenshinWusral", "menuItemWusral21", "1500",
                                 "gourkslenButton", "1500", "okButtonOver", "1500"},
                                {"krekfreirButton", "gourkslenButton", "yaiserButton", "bomfeikButton",
                                 "weskstilButton", "sendmaButton", "paikfrandButton", "plimgramButton",
                                 "poulkouButton", "nailoukButton", "bresvejundButton", "3000"}),
                           {"okButtonOver", "6000", "yaiserButton", "1000", "okButtonOver", "12000"})},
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
      all.overFront.insert(one.overFront.begin(), one.overFront.end());
      all.hintsSeen.insert(one.hintsSeen.begin(), one.hintsSeen.end());
    }
    return all;
  }();
  return kFindings;
}

// A hint that no walk shows is read by no test, so a new one needs a walk that comes to it.
TEST(Words, TheWalksShowEveryHintThatTheClipsLift) {
  EXPECT_THAT(hintsInClips(), testing::IsSupersetOf({"driver/slot.sayFlip", "geskedamrusher/captions.arm"}));
  Names unseen;
  std::ranges::set_difference(hintsInClips(), walked().hintsSeen, std::inserter(unseen, unseen.end()));
  EXPECT_THAT(unseen, IsEmpty());
}

TEST(Words, EveryWordThatIsReadToPlayStandsTwentyFourUnitsTallInCapitals) {
  EXPECT_THAT(walked().small, IsEmpty());
}

TEST(Words, TheNamesOfTheCardsInTheMenuStandTwentyFourUnitsTallInCapitals) {
  EXPECT_THAT(walked().smallNames, IsEmpty());
}

TEST(Words, NoArtIsDrawnOverAHintOrItsPlate) { EXPECT_THAT(walked().covered, IsEmpty()); }

TEST(Words, NothingOfAScreenIsDrawnOverAPopUpOrTheNotice) { EXPECT_THAT(walked().overFront, IsEmpty()); }

// The help counts the weapons in words, as a number that the chooser's tiles must bear out.
TEST(Words, TheHelpCountsTheWeaponsThatTheChooserOffers) {
  Player player;
  player.tap("displayHenshinWeapon");
  player.wait(400);
  const auto offered =
      std::ranges::count_if(reachableControls(player.replay().stage().top()),
                            [](const Clip* control) { return control->name().starts_with("menuItem"); });
  std::stringstream sheet;
  sheet << std::ifstream(std::filesystem::path(BELTSIM_SOURCES).parent_path() / "assets/art/menu/guide.svg")
               .rdbuf();
  const std::string text = sheet.str();
  const std::size_t section = text.find("id=\"weapon\"");
  ASSERT_NE(section, std::string::npos);
  constexpr std::string_view kNote = "class=\"note\">";
  const std::size_t note = text.find(kNote, section);
  ASSERT_NE(note, std::string::npos);
  const std::size_t start = note + kNote.size();
  const std::string words = text.substr(start, text.find('<', start) - start);
  constexpr std::array<std::string_view, 12> kNumbers = {
      "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Eleven", "Twelve"};
  const auto counted = std::ranges::find(kNumbers, split(words, " ").at(0)) - kNumbers.begin() + 1;
  EXPECT_EQ(counted, offered) << "the help says \"" << words << "\"";
}

}  // namespace
}  // namespace beltsim
