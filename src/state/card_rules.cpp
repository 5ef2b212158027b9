/*
 * Fills the shared card slots from the catalogue and works out which pairs of cards match. A
 * lookup by name writes a slot or itemOther, and the slot questions read what it left there.
 * Matching by bases and by names both end in matchBases, which searches the one table that
 * comboTable picks for the attached unit. The partner search takes the same path, so unitName has
 * to be current before a match is asked for.
 */
#include "state/card_rules.h"

#include <algorithm>

#include "catalogue/card_names.h"
#include "catalogue/categories.h"
#include "catalogue/markers.h"
#include "catalogue/number_ten.h"
#include "state/keys.h"

namespace beltsim {
namespace {

bool isRowOf(const ComboRow& row, std::string_view x, std::string_view y) {
  // A row's name is as long as both bases plus one character: bases of 4 and 6 letters need a name
  // of 11. The sum is the same in either order, so one test covers both.
  if (row.name.size() != x.size() + 1 + y.size()) return false;
  return (row.firstBase() == x && row.secondBase() == y) || (row.firstBase() == y && row.secondBase() == x);
}

}  // namespace

bool CardRules::findInArray(std::string_view name, Side side) {
  const CardRecord* card = catalogue_.find(name);
  if (card == nullptr) return false;
  member_.slot(side).fill(*card);
  // Kept apart from the slot, because forgetCardTypes can blank it while the card stays in.
  oldCardType(side) = card->cardType;
  return true;
}

bool CardRules::findInArrayOther(std::string_view name) {
  const CardRecord* card = catalogue_.find(name);
  if (card == nullptr) return false;
  member_.itemOther = {.cardName = card->name,
                       .onlyNameSound = card->onlySound,
                       .originType = card->originType,
                       .vostrelMagnumSound = card->vostrelMagnumSound};
  return true;
}

SoundHandle CardRules::findCardTregrounGun(std::string_view name) const {
  const CardRecord* card = catalogue_.find(name);
  return card != nullptr ? card->onlySound : SoundHandle();
}

void CardRules::clearDataCard(Side side) {
  member_.isHenshin = false;
  member_.isFinish = false;
  member_.slot(side).empty();
  oldCardType(side) = {};
}

bool CardRules::isExistCard(std::string_view name) const {
  return member_.itemLeft.name() == name || member_.itemRight.name() == name;
}

bool CardRules::isExistOriginCard(std::string_view base) const {
  return member_.itemLeft.base() == base || member_.itemRight.base() == base;
}

MatchResult CardRules::checkMatchSound(bool isModeSpecial) const {
  return matchBases(member_.itemLeft.base(), member_.itemRight.base(), isModeSpecial);
}

MatchResult CardRules::checkMatchSound(std::string_view a, std::string_view b, bool isModeSpecial) const {
  return matchBases(stripMarkers(a), stripMarkers(b), isModeSpecial);
}

bool CardRules::isExistNumberTenCard() const {
  if (member_.itemLeft.name() == card::kBlank) return isNumberTenCard(member_.itemRight.name());
  return member_.itemRight.name() == card::kBlank && isNumberTenCard(member_.itemLeft.name());
}

bool CardRules::isExistNumberTenCard(std::string_view name) { return isNumberTenCard(name); }

std::optional<Partner> CardRules::findPartner(bool isModeSpecial) {
  // Both empty or both filled gives no partner, and isMenuLeft stays as it was.
  if (member_.itemLeft.isEmpty() == member_.itemRight.isEmpty()) return std::nullopt;
  const Side heldSide = member_.itemLeft.isEmpty() ? Side::kRight : Side::kLeft;
  member_.isMenuLeft = heldSide == Side::kLeft;

  const std::string_view held = member_.slot(heldSide).name();
  const std::string_view heldMarker = markerOf(held);
  // The first pass takes only candidates with the held card's marker, the second takes any.
  // Catalogue order decides within a pass.
  for (const bool anyMarker : {false, true}) {
    for (const CardRecord& candidate : catalogue_.BUCKLE()) {
      if (!anyMarker && markerOf(candidate.name) != heldMarker) continue;
      if (checkMatchSound(held, candidate.name, isModeSpecial).isBestMatch) {
        return Partner{candidate.name, opposite(heldSide)};
      }
    }
  }
  return std::nullopt;
}

const ComboTable& CardRules::comboTable(bool isModeSpecial) const {
  // The mode picks between the two yilpaskelt tables and is ignored for the rest. No unit, or one
  // not named here, uses CARDMATCH.
  const std::string_view attached = member_.unitName;
  if (attached == unit::kYilpaskelt) {
    return isModeSpecial ? catalogue_.CARDMATCHYILPASKELTQ() : catalogue_.CARDMATCHYILPASKELT();
  }
  if (attached == unit::kTregroufestulsain) return catalogue_.CARDMATTREGROUFESTULSAIN();
  if (attached == unit::kGeskedamdriver) return catalogue_.CARDMATGESKEDAMDRIVER();
  if (attached == unit::kPlonturfaUnit) return catalogue_.CARDMATCHPLONTURFA();
  return catalogue_.CARDMATCH();
}

MatchResult CardRules::matchBases(std::string_view x, std::string_view y, bool isModeSpecial) const {
  const ComboTable& table = comboTable(isModeSpecial);
  const auto row = std::ranges::find_if(table, [&](const ComboRow& each) { return isRowOf(each, x, y); });
  if (row == table.end()) return {};
  // The cosmic flag comes from the slots, not from x and y. An emptied slot still counts here, by
  // its last card's origin.
  return {.henshinSound = row->henshinSound,
          .finishSound = row->finishSound,
          .isBestMatch = true,
          .isFantaCosmic = member_.itemLeft.originType() == category::kCosmic ||
                           member_.itemRight.originType() == category::kCosmic};
}

}  // namespace beltsim
