#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/card_list.h"

namespace beltsim {

inline constexpr std::string_view kPlainFrame = "plain";

// What the catalogue decides about the look of one card.
struct CardLook {
  ListedCard card;
  std::string_view frame;  // its marker, or for an unmarked card "plain", "hero", "form" or "special"
  std::string title;       // the name in capitals, without the marker
  std::string subtitle;    // the form word of a name that is too long for one line
  int baseNumber = 0;      // counts the bases, so that neighbours get different skies and halos
};

std::vector<CardLook> cardLooks(const std::vector<ListedCard>& cards);

std::string capitals(std::string_view text);

}  // namespace beltsim
