/*
 * Runs the card pop-up as a set of labelled frames: arriving at a label runs the set-up bound to
 * it, which deals that page's cards and binds its buttons. Both ways of opening land on
 * page::kFirst, and from there selectionMenuIcon() asks the mode selector which page suits
 * menuSelect and cardMode. A pick goes through changeCardFace(), which sends it to the belt on
 * screen while isOpenOtherMenu_ is empty, and otherwise to the clip listed for that key. Arriving
 * at label::kNone clears the key, so a pick has to be delivered before the menu closes.
 */
#include "menu/card_menu.h"

#include <algorithm>

#include "menu/card_grid.h"
#include "menu/card_mode_selector.h"
#include "runtime/text.h"
#include "state/card_receiver.h"

namespace beltsim {
namespace {

struct Icon {
  std::string_view page;
  std::string_view button;
};

// Each page here has to be a label that menuPage() knows, because a tap stores it in menuSelect
// and selectionMenuIcon() then looks it up.
constexpr Icon kIcons[] = {
    {"insect", "menuSelectInsect"},   {"vehicle", "menuSelectVehicle"},   {"job", "menuSelectJob"},
    {"animal", "menuSelectAnimal"},   {"artifact", "menuSelectArtifact"}, {"plant", "menuSelectPlant"},
    {"occult", "menuSelectOccult"},   {"ancient", "menuSelectAncient"},   {"special", "menuSelectSpecial"},
    {"vostrel", "menuSelectVostrel"}, {"cosmic", "menuSelectCosmic"},     {"fantasy", "menuSelectFantasy"},
    {"jaslous", "menuSelectJaslous"},
};

// Where on the screen the owner of each open key stands.
struct Requester {
  std::string_view key;
  std::string_view path;
};

constexpr Requester kRequesters[] = {
    {requester::kSwordUnit, "areaDriver.areaUnit.unitDriver"},
    {requester::kSword, "areaWeapon.extregropasloukWP"},
    {requester::kGun, "areaWeapon.tregrounGun"},
    {requester::kTornado, "areaWeapon.tregrountornado"},
    {requester::kRiser, "areaWeapon.tiltwomriserWP"},
    {requester::kSecondRiser, "areaWeapon.tiltwomriserfroumrarkWP"},
    {requester::kMagnum, "areaVostrelWeapon.vostrelMagnumWP"},
    {requester::kSecondSlot, "areaBimjixriver"},
};

}  // namespace

void CardMenu::setUp() {
  atLabel(label::kNone, [this] { isOpenOtherMenu_ = {}; });
  atLabel(page::kFirst, [this] { setupSelectionMenu(); });
  for (const MenuPage& page : menuPages()) {
    // The first page's set-up may already have moved on.
    atLabel(page.label, [this, &page] {
      if (currentLabel() == page.label) bindPage(page);
    });
  }
}

// lastViewed is copied before the jump because the first page's set-up empties
// selectMenuVostrelRide_. With menuSelect at page::kVostrel and vostrel2 viewed last, that set-up
// shows the page::kVostrel page, and the last jump here goes on to vostrel2.
void CardMenu::openForSlot(Side side) {
  member().isMenuLeft = side == Side::kLeft;
  std::string_view lastViewed = selectMenuVostrelRide_;
  if (host().takeFirstOpenMenuVostrel()) member().menuSelect = lastViewed = page::kVostrel;
  gotoAndStop(page::kFirst);
  if (member().menuSelect == page::kVostrel && !lastViewed.empty()) gotoAndStop(lastViewed);
}

void CardMenu::openOtherMenu(std::string_view key) {
  gotoAndStop(page::kFirst);
  // Only a view is kept, so the characters behind key must last until the menu closes.
  isOpenOtherMenu_ = key;
}

void CardMenu::setupSelectionMenu() {
  selectMenuVostrelRide_ = {};
  selectionMenuIcon();
  child("okButton").onTap([this] { gotoAndStop(label::kNone); });
  for (const Icon& icon : kIcons) {
    child(icon.button).onTap([this, &icon] {
      member().menuSelect = icon.page;
      selectionMenuIcon();
    });
  }
}

// Shows the page that menuSelect and cardMode name, and lights its icon.
void CardMenu::selectionMenuIcon() {
  const MenuPage& chosen = menuPage(member().menuSelect);
  gotoAndStop(child<CardModeSelector>("cardModeSelect").follow(chosen));
  // Final and dark pages have no icon of their own, so with menuSelect at vostrel1Final the
  // page::kVostrel icon is lit.
  const bool hasOwnIcon = isMenu100Tiltwom() || chosen.family == PageFamily::kSpecial;
  const std::string_view lit = hasOwnIcon ? chosen.label : page::kVostrel;
  clearActiveSelectionMenuIcon();
  for (const Icon& icon : kIcons) {
    if (icon.page == lit) child(icon.button).gotoAndStop(label::kActive);
  }
}

void CardMenu::clearActiveSelectionMenuIcon() const {
  for (const Icon& icon : kIcons) rest(icon.button);
}

void CardMenu::bindPage(const MenuPage& page) {
  if (page.family == PageFamily::kHero) selectMenuVostrelRide_ = page.label;
  child<CardGrid>("cardGrid").deal(split(page.cards, " "), [this](std::string_view name) {
    changeCardFace(name, member().isMenuLeft ? Side::kLeft : Side::kRight);
    gotoAndStop(label::kNone);
  });
  // The braced list holds copies that end with the loop, so each handler captures its link by
  // value. An empty button means that the page has no neighbour on that side.
  for (const PageLink& link : {page.next, page.previous}) {
    if (!link.button.empty()) child(link.button).onTap([this, link] { turnPage(menuPage(link.target)); });
  }
}

void CardMenu::turnPage(const MenuPage& target) {
  gotoAndStop(target.label);
  // menuSelect follows the final pages as they are turned, so the next opening comes back to the
  // one viewed last.
  if (target.family == PageFamily::kFinal) member().menuSelect = target.label;
  if (target.family == PageFamily::kDark) selectMenuVostrelRide_ = target.label;
}

void CardMenu::selectAndPlayCardSummon(std::string_view name, Side side) {
  // Clearing the flag first keeps changeCardFace() from finding a finish armed, which is what
  // would make it stop the sounds.
  member().isFinish = false;
  changeCardFace(name, side);
}

// One pick. Whoever gets the card, it ends the transformation and a finish that was armed.
void CardMenu::changeCardFace(std::string_view name, Side side) {
  member().isHenshin = false;
  if (std::exchange(member().isFinish, false)) stopAllSounds();
  if (isOpenOtherMenu_.empty()) return selectAndPlayCard(name, side);
  deliverOtherMenuCard(name);
}

void CardMenu::selectAndPlayCard(std::string_view name, Side side) {
  if (cardRules().findInArray(name, side)) host().shownBelt().deliverBeltCard(name, side);
}

// The device may have left the screen since it asked.
void CardMenu::deliverOtherMenuCard(std::string_view tiltwomCardName) {
  // Three things end the delivery quietly: a card that findInArrayOther() turns down, a key
  // without an entry in kRequesters, and a path at which no CardReceiver is found.
  if (!cardRules().findInArrayOther(tiltwomCardName)) return;
  const auto* asker = std::ranges::find(kRequesters, isOpenOtherMenu_, &Requester::key);
  if (asker == std::end(kRequesters)) return;
  if (auto* receiver = host().screen().findChild<CardReceiver>(asker->path)) {
    receiver->deliverOtherMenuCard(tiltwomCardName);
  }
}

}  // namespace beltsim
