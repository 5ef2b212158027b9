// The bar buttons, and the item chooser and the notice panel that they open.

#include "replay/reach.h"
#include "runtime/clip_path.h"
#include "scenarios/player.h"
#include "state/card_rules.h"

namespace beltsim {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class MenuBar : public testing::Test, protected Player {
 protected:
  std::vector<std::string> controls() {
    std::vector<std::string> paths;
    // What a finger can reach is listed by path, so a test can tell from the first part of a path
    // which pop-up holds the control.
    for (const Clip* control : reachableControls(replay().stage().top())) paths.push_back(pathOf(*control));
    return paths;
  }

  // The lid carries the look: "none" for the ordinary one, "daybreak" for the other.
  std::string look() { return label("tregrounriverLid"); }
};

TEST_F(MenuBar, APopUpTakesEveryTapAndClosesWithoutATrace) {
  struct PopUp {
    const char* button;
    const char* name;
    const char* page;
    const char* close;
    // The count includes the close button, which is why the notice panel has 1.
    std::size_t controls;
  };
  constexpr PopUp kPopUps[] = {
      {"beltButton", "areaChangeItem", "driver", "buttonClose", 6},
      {"displayHenshinUnit", "areaChangeItem", "unit", "buttonClose", 7},
      {"displayHenshinWeapon", "areaChangeItem", "weapon", "buttonClose", 7},
      {"noticeButton", "areaNoti", "active", "buttonClose", 1},
      {"selectCardRight", "areaMenuList", "insect", "okButton", 28},
  };
  // With the left slot filled and the right one empty, the right slot's button opens the card
  // menu.
  insert(Side::kLeft, "troultdil1");
  const auto before = controls();
  for (const PopUp& popUp : kPopUps) {
    SCOPED_TRACE(popUp.button);
    EXPECT_THAT(tap(popUp.button), IsEmpty());
    EXPECT_EQ(label(popUp.name), popUp.page);
    // Nothing behind the pop-up may answer, so every reachable path has to start with its name.
    EXPECT_THAT(controls(), Each(StartsWith(popUp.name)));
    EXPECT_EQ(controls().size(), popUp.controls);
    EXPECT_THAT(tap(popUp.close), IsEmpty());
    EXPECT_EQ(controls(), before);
  }
}

// HELP opens silently with its close button as the one control, and its sheet makes room for what is on
// screen: the unit or add-on, under its unit key, and the weapon or gun, under its weapon area's label. It
// does so for every unit and weapon that the chooser offers, so one that comes without its section fails
// here.
TEST_F(MenuBar, HelpTellsHowTheUnitAndTheWeaponOnScreenWork) {
  // Opens the panel, checks it and closes it again, so that the calls can follow one another.
  const auto help = [this](const char* layout, const std::string& unit, const std::string& weapon) {
    SCOPED_TRACE(std::string(layout) + " " + unit + " " + weapon);
    EXPECT_THAT(tap("noticeButton"), IsEmpty());
    EXPECT_EQ(label("areaNoti.guide"), layout);
    EXPECT_EQ(label("areaNoti.unitGuide"), unit);
    EXPECT_EQ(label("areaNoti.weaponGuide"), weapon);
    EXPECT_THAT(controls(), ElementsAre("areaNoti.buttonClose"));
    EXPECT_THAT(tap("areaNoti.buttonClose"), IsEmpty());
  };
  // The items that a bar button's page of the chooser offers to a finger.
  const auto offered = [this](const std::string& button) {
    EXPECT_THAT(tap(button), IsEmpty());
    std::vector<std::string> items;
    for (const std::string& path : controls()) {
      // The item is the last part of the path; a path without a dot is taken whole, since npos + 1
      // is 0.
      const std::string item = path.substr(path.rfind('.') + 1);
      if (item != "buttonClose") items.push_back(item);
    }
    EXPECT_THAT(tap("areaChangeItem.buttonClose"), IsEmpty());
    // An empty list would let the loops below pass without checking anything.
    EXPECT_THAT(items, Not(IsEmpty())) << button;
    return items;
  };
  // A bar button takes off what it put on before it offers the items again.
  const auto swap = [this](const std::string& button, const std::string& item) {
    if (label(button) == "remove") tap(button + ".removeButton");
    choose(button, item);
  };
  // The expected key is read from the belt's state at the moment of the call, not worked out from
  // the menu item.
  const auto unitOnScreen = [this] { return rootOf(replay()).korweirMember().unitName; };
  // Each unit of a belt alone, each weapon with the last of them, and the last weapon alone.
  const auto everyItem = [&](const std::string& unitButton, const std::string& weaponButton,
                             const char* weaponArea) {
    const auto units = offered(unitButton);
    const auto weapons = offered(weaponButton);
    for (const std::string& unit : units) {
      swap(unitButton, unit);
      help("unit", unitOnScreen(), "none");
    }
    // The last unit of the loop above is still on, so each weapon is checked beside it.
    for (const std::string& weapon : weapons) {
      swap(weaponButton, weapon);
      help("both", unitOnScreen(), label(weaponArea));
    }
    // Now the unit goes and the last weapon stays, which leaves the weapon section alone.
    tap(unitButton + ".removeButton");
    help("weapon", "none", label(weaponArea));
  };
  help("plain", "none", "none");
  everyItem("displayHenshinUnit", "displayHenshinWeapon", "areaWeapon");

  // Another belt carries neither.
  choose("beltButton", "menuItemBimjix");
  help("plain", "none", "none");
  choose("beltButton", "menuItemVostrelriver");
  help("plain", "none", "none");
  // This belt has buttons and a weapon area of its own, so the same walk is made under other
  // names.
  everyItem("displayHenshinWusral", "displayVostrelWeapon", "areaVostrelWeapon");
}

TEST_F(MenuBar, HelpWithAUnitAndAWeaponComesToRest) {
  choose("displayHenshinUnit", "menuItemYilpaskelt");
  choose("displayHenshinWeapon", "menuItemTregroungun");
  tap("noticeButton");
  EXPECT_TRUE(comesToRest());
}

TEST_F(MenuBar, AMenuThatAnAnimationOpensCoversTheChooserAndOutlivesItsRequester) {
  choose("displayHenshinWeapon", "menuItemTregroungun");
  tap("gunOpen");
  // The chooser opens while the gun's animation is still running; when that ends, the card menu
  // comes up on top of it.
  tap("beltButton");
  listen();
  EXPECT_THAT(controls(), Each(StartsWith("areaMenuList")));

  // The weapon that asked for the menu is gone before the pick. The card must then go nowhere, and
  // the chooser underneath can be reached again.
  replay().clip("areaWeapon").gotoAndStop("none");
  EXPECT_THAT(pickFromMenu("troultdil1"), IsEmpty());
  EXPECT_EQ(label("areaCardLeft"), "none");
  EXPECT_TRUE(canReach("buttonClose"));
}

TEST_F(MenuBar, ASlotButtonTakesItsCardOutWithASoundOnlyIfItWasPushedIn) {
  insert(Side::kLeft, "troultdil1");
  pick(Side::kRight, "meifrogoul");
  // A card that was only chosen leaves with "stop" alone, and the other slot keeps its card.
  EXPECT_THAT(tap("selectCardRight.removeButton"), ElementsAre("stop"));
  EXPECT_EQ(label("areaCardRight"), "none");
  EXPECT_EQ(label("selectCardRight"), "none");
  EXPECT_EQ(label("areaCardLeft"), "indriver");

  pull();
  // The belt is open here, so besides the slot's own labels the handle and the middle light must
  // fall back as well.
  EXPECT_THAT(tap("selectCardLeft.removeButton"), ElementsAre("stop", "tregroOutCardSound"));
  for (const char* clip : {"selectCardLeft", "areaCardLeft", "activeLeftButton", "areaLed", "areaLedLeft"}) {
    EXPECT_EQ(label(clip), "none") << clip;
  }
}

TEST_F(MenuBar, ASlotButtonOverASlotEmptiedElsewhereDoesNothing) {
  insert(Side::kLeft, "troultdil1");
  // Only the rules forget the card, while the stage still shows it. The tap then makes no sound
  // and leaves both labels as they were.
  rootOf(replay()).cardRules().clearDataCardLeft();
  EXPECT_THAT(tap("selectCardLeft.removeButton"), IsEmpty());
  EXPECT_EQ(label("selectCardLeft"), "remove");
  EXPECT_EQ(label("areaCardLeft"), "indriver");
}

TEST_F(MenuBar, ALockedSlotButtonDoesNothingUntilTheUnitComesOff) {
  choose("displayHenshinUnit", "menuItemPlonturfa");
  for (const char* button : {"selectCardLeft", "selectCardRight"}) {
    // The lock holds against the tap: no sound, no change of label and no card menu.
    EXPECT_THAT(tap(button), IsEmpty());
    EXPECT_EQ(label(button), "disable");
    EXPECT_EQ(label("areaMenuList"), "none");
  }
  EXPECT_THAT(tap("displayHenshinUnit.removeButton"), ElementsAre("stop", "extregropasloukDisconnectSound"));
  for (const char* button : {"selectCardLeft", "selectCardRight", "displayHenshinUnit"}) {
    EXPECT_EQ(label(button), "none") << button;
  }
}

TEST_F(MenuBar, PuttingTheWeaponAwayStopsNoSound) {
  choose("displayHenshinWeapon", "menuItemRakplouzuk");
  EXPECT_EQ(label("areaWeapon"), "rakplouzuk");
  // An empty list rules out "stop" as well, so whatever is playing goes on.
  EXPECT_THAT(tap("displayHenshinWeapon.removeButton"), IsEmpty());
  EXPECT_EQ(label("areaWeapon"), "none");
  EXPECT_EQ(label("displayHenshinWeapon"), "none");
}

TEST_F(MenuBar, ChoosingTheBeltAlreadyShownEntersItsScreenAfresh) {
  // Taken before anything is put on, this is the measure for the screen after the belt has been
  // chosen again.
  const auto fresh = controls();
  choose("displayHenshinUnit", "menuItemYilpaskelt");
  choose("displayHenshinWeapon", "menuItemRakplouzuk");
  insert(Side::kLeft, "troultdil1");
  pick(Side::kRight, "meifrogoul");

  EXPECT_THAT(choose("beltButton", "menuItemTregroun"), ElementsAre("stop", "tregroDriverSound"));
  EXPECT_EQ(controls(), fresh);
  EXPECT_EQ(shownIn("areaDriver.areaUnit"), "unit_blank");
  // A new pick must show its own card, with nothing left of the one that was in the slot.
  pick(Side::kLeft, "sliha");
  EXPECT_EQ(shownIn("areaCardLeft.ridecard"), "sliha");
}

TEST_F(MenuBar, ChangingTheLookOfTheMainBeltIsNoSwitch) {
  insert(Side::kLeft, "troultdil1");
  // Daybreak comes twice to show that choosing the look already worn is just as silent and does
  // not turn it off.
  for (const auto& [item, expected] : {std::pair{"menuItemTregroundaybreak", "daybreak"},
                                       {"menuItemTregroundaybreak", "daybreak"},
                                       {"menuItemTregroun", "none"}}) {
    EXPECT_THAT(choose("beltButton", item), IsEmpty());
    EXPECT_EQ(look(), expected);
    EXPECT_EQ(label("areaCardLeft"), "indriver");
    EXPECT_EQ(label("areaChangeItem"), "none");
  }
}

TEST_F(MenuBar, TheDaybreakLookIsPutOnFromAnotherBeltAndOutlastsASwitch) {
  for (const char* item : {"menuItemTregroundaybreak", "menuItemTregroun"}) {
    choose("beltButton", "menuItemBimjix");
    EXPECT_THAT(choose("beltButton", item), ElementsAre("stop", "tregroDriverSound"));
    // The ordinary item, chosen from another belt, brings the main belt back with the look it had.
    // It takes daybreak off only when the main belt is already on screen, as in the test before.
    EXPECT_EQ(look(), "daybreak") << item;
  }
}

}  // namespace
}  // namespace beltsim
