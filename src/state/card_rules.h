#pragma once

#include <optional>
#include <string_view>

#include "catalogue/catalogue.h"
#include "state/korweir_member.h"
#include "state/match_result.h"
#include "state/side.h"

namespace beltsim {

// A card that best-matches the one already chosen, and the empty slot that it belongs in.
struct Partner {
  std::string_view name;
  Side side;
};

// Fills and empties the card slots and answers questions about the cards in them. Nothing here plays a
// sound or changes what is shown. Wherever it is asked for, isModeSpecial is the mode of the yilpaskelt
// unit; it counts only while that unit is attached.
class CardRules {
 public:
  CardRules(const Catalogue& catalogue, KorweirMember& member) : catalogue_(catalogue), member_(member) {}

  // Look a card up into a slot or into itemOther. An unknown name gives false and changes nothing.
  bool findInArray(std::string_view name, Side side);
  bool findInArrayOther(std::string_view name);

  // The card's name said alone; null for an unknown name.
  SoundHandle findCardTregrounGun(std::string_view name) const;

  // Emptying either slot also ends the transformation and the finish.
  void clearDataCard(Side side);
  void clearDataCardLeft() { clearDataCard(Side::kLeft); }
  void clearDataCardRight() { clearDataCard(Side::kRight); }
  void clearDataOther() { member_.itemOther = {}; }

  // Whether either slot holds a card of that name, or of that base. The empty base finds an empty slot.
  bool isExistCard(std::string_view name) const;
  bool isExistOriginCard(std::string_view base) const;

  // The category of a slot's card; empty for an empty slot.
  std::string_view getCardTypeLeft() const { return oldCardTypeLeft_; }
  std::string_view getCardTypeRight() const { return oldCardTypeRight_; }
  void forgetCardTypes() { oldCardTypeLeft_ = oldCardTypeRight_ = {}; }

  // Match a pair in the attached unit's table: the slots' cards by their bases, or two cards by their
  // names without markers. The two ways differ for the few cards that are not named after their base.
  MatchResult checkMatchSound(bool isModeSpecial) const;
  MatchResult checkMatchSound(std::string_view a, std::string_view b, bool isModeSpecial) const;

  // Whether the slots hold the plain blank card and a number-ten card.
  bool isExistNumberTenCard() const;
  // Whether this is a number-ten card.
  static bool isExistNumberTenCard(std::string_view name);

  // With exactly one slot filled: points isMenuLeft at that slot and finds its card's first partner in the
  // catalogue, one with the same marker if there is any.
  std::optional<Partner> findPartner(bool isModeSpecial);

 private:
  const ComboTable& comboTable(bool isModeSpecial) const;
  MatchResult matchBases(std::string_view x, std::string_view y, bool isModeSpecial) const;
  std::string_view& oldCardType(Side side) {
    return side == Side::kLeft ? oldCardTypeLeft_ : oldCardTypeRight_;
  }

  const Catalogue& catalogue_;
  KorweirMember& member_;
  std::string_view oldCardTypeLeft_;
  std::string_view oldCardTypeRight_;
};

}  // namespace beltsim
