/*
 * Derives from the catalogue's list how each card is lettered, framed and numbered. The marker
 * comes off a name before it is split into title and subtitle, so it does not count towards the
 * line length.
 */
#include "bake/cards/card_look.h"

#include <algorithm>
#include <cctype>

#include "catalogue/categories.h"
#include "catalogue/markers.h"

namespace beltsim {
namespace {

constexpr std::size_t kLongestLine = 11;

std::string_view frameOf(const ListedCard& card) {
  if (const std::string_view marker = markerOf(card.name); !marker.empty()) return marker;
  if (card.originType == origin::kVostrel) return card.name == card.base ? "hero" : "form";
  return card.originType == origin::kSpecial ? "special" : kPlainFrame;
}

// A long name is mostly some base with a form word after it, and breaks between the two.
std::size_t firstLineLength(std::string_view name, const std::vector<ListedCard>& cards) {
  std::size_t length = name.size();
  if (length <= kLongestLine) return length;
  // The shortest base that starts the name wins, whichever card it belongs to: a name of 14
  // characters that starts with a base of 8 breaks after 8. With no shorter base it stays whole.
  for (const ListedCard& card : cards) {
    if (name.starts_with(card.base)) length = std::min(length, card.base.size());
  }
  return length;
}

}  // namespace

std::vector<CardLook> cardLooks(const std::vector<ListedCard>& cards) {
  std::vector<CardLook> looks;
  int baseNumber = 0;
  for (const ListedCard& card : cards) {
    // The number goes up only where the base differs from the card before, so cards of one base
    // must stand together in the list to share it.
    if (!looks.empty() && looks.back().card.base != card.base) ++baseNumber;
    const std::string_view name = card.name.substr(0, card.name.size() - markerOf(card.name).size());
    const std::size_t split = firstLineLength(name, cards);
    looks.push_back({.card = card,
                     .frame = frameOf(card),
                     .title = capitals(name.substr(0, split)),
                     .subtitle = capitals(name.substr(split)),
                     .baseNumber = baseNumber});
  }
  return looks;
}

std::string capitals(std::string_view text) {
  std::string result(text);
  // toupper is undefined for negative values, which a plain char can hold.
  for (char& letter : result) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return result;
}

}  // namespace beltsim
