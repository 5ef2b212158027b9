#include "menu/card_mode_selector.h"

#include <string>

#include "menu/card_menu.h"

namespace beltsim {
namespace {

// The first two are also the values of cardMode.
constexpr std::string_view kRide = "ride";
constexpr std::string_view kDaybreak = "daybreak";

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
  atLabel(kRide, [this] { child("changeModeCardRide").onTap([this] { toggleDaybreak(); }); });
  atLabel(kDaybreak, [this] { child("changeModeCardDaybreak").onTap([this] { toggleDaybreak(); }); });
  for (const HeroState& state : kHeroStates) {
    atLabel(state.label, [this, &state] {
      child(state.button).onTap([this, &state] { turnTo(menuPage(state.leadsTo)); });
    });
  }
}

const MenuPage& CardModeSelector::follow(const MenuPage& chosen) {
  setVisible(chosen.family != PageFamily::kSpecial);
  for (const HeroState& state : kHeroStates) {
    if (state.family != chosen.family) continue;
    gotoAndStop(state.label);
    return chosen;
  }
  if (chosen.family == PageFamily::kSpecial) member().cardMode = kRide;
  gotoAndStop(member().cardMode);
  if (member().cardMode == kRide) return chosen;
  return menuPage(std::string(chosen.label).append(page::kDaybreakSuffix));
}

void CardModeSelector::toggleDaybreak() {
  const MenuPage& chosen = menuPage(member().menuSelect);
  if (chosen.family != PageFamily::kCategory) return;
  member().cardMode = member().cardMode == kRide ? kDaybreak : kRide;
  turnTo(chosen);
}

void CardModeSelector::turnTo(const MenuPage& chosen) {
  play(cardModeRotateSound_);
  member().menuSelect = chosen.label;
  ancestor<CardMenu>().gotoAndStop(follow(chosen).label);
}

}  // namespace beltsim
