/*
 * Offers belts, units, weapons and add-ons on the chooser's labelled pages and carries out the one
 * that is tapped. setUp() ties each page to the method that binds its buttons, and offer() wraps a
 * choice so that the chooser closes once it has run. The select methods then work on the shared
 * member data, the card data and the clips on screen.
 */
#include "menu/item_chooser.h"

#include "runtime/log.h"
#include "runtime/stage.h"

namespace beltsim {
namespace {

struct Item {
  std::string_view button;
  std::string_view key;
};

constexpr Item kOtherBelts[] = {
    {"menuItemBimjix", belt::kBimjixriver},
    {"menuItemGeskedamrusher", belt::kGeskedamrusher},
    {"menuItemVostrelriver", belt::kVostrelriver},
};

constexpr Item kUnits[] = {
    {"menuItemTregrounpaslouk", unit::kTregrounpaslouk},
    {"menuItemYilpaskelt", unit::kYilpaskelt},
    {"menuItemTregroufestulsain", unit::kTregroufestulsain},
    {"menuItemGeskedamdriver", unit::kGeskedamdriver},
    {"menuItemBomiku", unit::kBomikuUnit},
    {"menuItemPlonturfa", unit::kPlonturfaUnit},
};

// The keys are the labels of the weapon area.
constexpr Item kWeapons[] = {
    {"menuItemExtregrounpaslouk", "extregropaslouk"},
    {"menuItemTiltwomriser", "tiltwomriser"},
    {"menuItemTiltwomriserfroumrark", "tiltwomriserfroumrark"},
    {"menuItemTregroungun", "tregroungun"},
    {"menuItemTregroutornado", "tregroutornado"},
    {"menuItemRakplouzuk", "rakplouzuk"},
};

}  // namespace

void ItemChooser::setUp() {
  atPage(kDriverPage, &ItemChooser::offerBelts);
  atPage(kUnitPage, &ItemChooser::offerUnits);
  atPage(kWeaponPage, &ItemChooser::offerWeapons);
  atPage(kVostrelItemPage, &ItemChooser::offerAddOns);
  atPage(kVostrelWeaponPage, &ItemChooser::offerVostrelWeapon);
}

void ItemChooser::atPage(std::string_view page, void (ItemChooser::*offerItems)()) {
  atLabel(page, [this, offerItems] {
    // The close button goes through offer() with an empty choice, so that closing is all it does.
    offer("buttonClose", [] {});
    (this->*offerItems)();
  });
}

void ItemChooser::offer(std::string_view item, Handler choose) {
  child(item).onTap([this, choose = std::move(choose)] {
    choose();
    gotoAndStop(label::kNone);
  });
}

void ItemChooser::offerBelts() {
  offer("menuItemTregroun", [this] { stage().log().guard(kStageTapError, [this] { choosePlainBelt(); }); });
  offer("menuItemTregroundaybreak",
        [this] { stage().log().guard(kStageTapError, [this] { chooseDaybreakBelt(); }); });
  // The handler keeps a reference to item, which stays valid after the loop because the table is a
  // constant at namespace scope.
  for (const Item& item : kOtherBelts) offer(item.button, [this, &item] { selectHenshinBelt(item.key); });
}

void ItemChooser::offerUnits() {
  for (const Item& item : kUnits) offer(item.button, [this, &item] { selectHenshinUnitBelt(item.key); });
}

void ItemChooser::offerWeapons() {
  for (const Item& item : kWeapons) offer(item.button, [this, &item] { selectSummonWeapon(item.key); });
}

void ItemChooser::offerAddOns() {
  offer("menuItemWusral21", [this] {
    host().showPanelButtons(true);
    selectHenshinWusral(unit::kWusral21);
  });
  offer("menuItemStojelriser", [this] {
    selectHenshinWusral(unit::kStojelriser);
    // This has to follow selectHenshinWusral(), which may stop all sounds and would cut this one
    // off.
    play(sound("stojelriserSound"));
  });
}

void ItemChooser::offerVostrelWeapon() {
  offer("menuItemVostrelMagnum", [this] { selectWeaponVostrel("vostrelmagnum"); });
}

void ItemChooser::choosePlainBelt() {
  // The plain and the daybreak belt share one key and differ only in the look. When the daybreak
  // look is up, just the look changes and selectHenshinBelt() with its clearing of card data is
  // skipped. In every other case the belt is entered afresh, even if it is already showing plain.
  if (member().henshinBelt == belt::kTregroun && host().isDaybreak()) return host().setDaybreak(false);
  selectHenshinBelt(belt::kTregroun);
}

void ItemChooser::chooseDaybreakBelt() {
  // Coming from another belt, the change of belt goes first, and the look is checked only after
  // it.
  if (member().henshinBelt != belt::kTregroun) selectHenshinBelt(belt::kTregroun);
  if (!host().isDaybreak()) host().setDaybreak(true);
}

void ItemChooser::selectHenshinBelt(std::string_view beltKey) {
  stopAllSounds();
  cardRules().clearDataOther();
  cardRules().clearDataCardLeft();
  cardRules().clearDataCardRight();
  member().henshinBelt = beltKey;
  host().enterBeltScreen(beltKey);  // which also takes the unit off
}

// What else a unit does to the belt as it goes on is its own affair: see DriverUnit::onAttached().
void ItemChooser::selectHenshinUnitBelt(std::string_view unitKey) {
  stopAllSounds();
  mainDriver().driverRearm();
  onScreen("displayHenshinUnit").gotoAndStop(label::kRemove);
  member().unitName = unitKey;
  // Two choices share one driver unit: kGeskedamdriver is shown through kTregroufestulsain.
  // unitName keeps the key that was chosen, so it is the place to tell the two apart.
  mainDriver().changeUnitDriver(unitKey == unit::kGeskedamdriver ? unit::kTregroufestulsain : unitKey);
}

void ItemChooser::selectSummonWeapon(std::string_view weaponKey) {
  stopAllSounds();
  onScreen("displayHenshinWeapon").gotoAndStop(label::kRemove);
  onScreen("areaWeapon").gotoAndStop(weaponKey);
}

void ItemChooser::selectHenshinWusral(std::string_view unitKey) {
  VostrelriverBelt& belt = vostrelriverBelt();
  belt.autoOpenVostrelriver();
  belt.showBody(false);
  cardRules().clearDataCardLeft();
  // Choosing the add-on that is already in place still opens the belt, hides its body and clears
  // the left card, but leaves the sounds and the unit as they are.
  if (member().unitName == unitKey) return;
  stopAllSounds();
  onScreen("displayHenshinWusral").gotoAndStop(label::kRemove);
  member().unitName = unitKey;
  belt.changeUnitDriver(unitKey);
}

void ItemChooser::selectWeaponVostrel(std::string_view weaponKey) {
  stopAllSounds();
  onScreen("areaVostrelWeapon").gotoAndStop(weaponKey);
  onScreen("displayVostrelWeapon").gotoAndStop(label::kRemove);
}

}  // namespace beltsim
