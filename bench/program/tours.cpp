/*
 * Walks the game through all card pages and through four belts, and times the taps that bring them
 * up. The page tour follows icons, next buttons and the mode button, and uses the set of labels
 * seen both to pick first openings and to know when to stop.
 */
#include "program/tours.h"

#include <set>
#include <string>

#include "menu/menu_pages.h"
#include "replay/reach.h"

namespace beltsim {

Samples tourPages(Game& game) {
  constexpr std::string_view kModeButton = "cardModeSelect";
  Samples openings;
  std::set<std::string_view> seen;
  const auto shown = [&]() -> const MenuPage& { return menuPage(game.clip("areaMenuList").currentLabel()); };
  const auto turnWith = [&](std::string_view button) {
    const Time span = game.tap(button);
    // A page seen before adds no sample, and the false result ends the loops below.
    const bool isNew = seen.insert(shown().label).second;
    if (isNew) openings.add(span);
    game.play("300");
    return isNew;
  };

  turnWith("selectCardLeft.activeButton");
  // Names are copied, so no clip pointers are held while the pages turn.
  std::vector<std::string> icons;
  for (const Clip* control : reachableControls(game.clip("areaMenuList"))) {
    if (control->name().starts_with("menuSelect")) icons.emplace_back(control->name());
  }
  for (const std::string& icon : icons) {
    turnWith(icon);
    // Next is followed until it comes round to a known page. If the mode button then opens a new
    // one, its pages are followed too.
    do {
      while (!shown().next.button.empty() && turnWith(shown().next.button)) {
      }
    } while (game.shows(kModeButton) && turnWith(kModeButton));
  }
  // A missed page fails the measurement, so the worst opening cannot come from part of the menu.
  for (const MenuPage& page : menuPages()) {
    if (!seen.contains(page.label)) throw std::runtime_error("the tour missed " + std::string(page.label));
  }
  game.play("menuSelectInsect cardGrid.troultdil1 300");
  return openings;
}

Samples tourBelts(Game& game) {
  Samples switches;
  for (const char* belt :
       {"menuItemBimjix", "menuItemGeskedamrusher", "menuItemVostrelriver", "menuItemTregroun"}) {
    // Opening the belt menu is not timed, only the choice in it.
    game.play("beltButton 500");
    switches.add(game.tap(belt));
    game.play("500");
  }
  return switches;
}

}  // namespace beltsim
