/*
 * Swaps the pictures in card windows, replacing a window's first child with the symbol that the
 * card's name selects.
 */
#include "state/card_art.h"

#include "catalogue/card_backs.h"

namespace beltsim {

void showCardFace(Clip& ridecard, std::string_view name) { ridecard.replaceFirstChild(name, "card"); }

void showCardLogo(Clip& window, std::string_view name) {
  window.replaceFirstChild("logo_" + std::string(name), "tiltwom");
}

void changeCardBackside(Clip& container, std::string_view name) {
  const std::string_view back = cardBackName(name);
  // Default backs are skipped, so a reused window would keep its former back.
  if (back != kDefaultCardBack) container.replaceFirstChild(back, "korweir");
}

}  // namespace beltsim
