/*
 * Keeps the mode switch and the menu page in step: follow() puts the switch in the state for a
 * page and returns the label to show, while turnTo() also stores the page in menuSelect and moves
 * the menu there.
 */
#include "menu/card_mode_selector.h"

#include <string>

#include "menu/card_menu.h"

namespace beltsim {
namespace {

struct HeroState {
  PageFamily family;
  std::string_view label;
  std::string_view button;
  std::string_view leadsTo;
};

constexpr HeroState kHeroStates[] = {
    {PageFamily::kHero, "vostrel", "changeModeNormalRide", page::kVostrelFinal},
    {PageFamily::kFinal, "final", "changeModeCardFinal", page::kDarkride},
    {PageFamily::kDark, "dark", "changeModeCardDark", page::kVostrel},
};

}  // namespace

void CardModeSelector::setUp() {
  atLabel(card_mode::kRide, [this] { child("changeModeCardRide").onTap([this] { toggleDaybreak(); }); });
  atLabel(card_mode::kDaybreak,
          [this] { child("changeModeCardDaybreak").onTap([this] { toggleDaybreak(); }); });
  for (const HeroState& state : kHeroStates) {
    atLabel(state.label, [this, &state] {
      child(state.button).onTap([this, &state] { turnTo(menuPage(state.leadsTo)); });
    });
  }
}

std::string_view CardModeSelector::follow(const MenuPage& chosen) {
  setVisible(chosen.family != PageFamily::kSpecial);
  for (const HeroState& state : kHeroStates) {
    if (state.family != chosen.family) continue;
    gotoAndStop(state.label);
    return chosen.label;
  }
  // A special page has no daybreak partner, so the mode falls back to ride, and the next category
  // opens on its ride page.
  if (chosen.family == PageFamily::kSpecial) member().cardMode = card_mode::kRide;
  gotoAndStop(member().cardMode);
  if (member().cardMode == card_mode::kRide) return chosen.label;
  // The lookup gives back the table's own label, since a view of the joined string would dangle.
  // In daybreak mode insect becomes insectDB.
  return menuPage(std::string(chosen.label).append(page::kDaybreakSuffix)).label;
}

void CardModeSelector::toggleDaybreak() {
  if (!ancestor<CardMenu>().isMenu100Tiltwom()) return;
  // The mode flips first because follow(), called by turnTo(), reads it to choose the page.
  member().cardMode = member().cardMode == card_mode::kRide ? card_mode::kDaybreak : card_mode::kRide;
  turnTo(menuPage(member().menuSelect));
}

void CardModeSelector::turnTo(const MenuPage& chosen) {
  play(cardModeRotateSound_);
  member().menuSelect = chosen.label;
  ancestor<CardMenu>().gotoAndStop(follow(chosen));
}

}  // namespace beltsim
