#pragma once

#include <string_view>

#include "catalogue/card_record.h"

namespace beltsim {

// One card slot of a belt. It is empty, or its card is chosen, or its card is pushed in. It holds the
// catalogue's own record of the card, so its voices are the very handles of the record; an empty slot
// shows a record with no name and no voices.
class CardSlot {
 public:
  bool indriver = false;  // the card is pushed in

  // Chooses a card, which is not pushed in yet.
  void fill(const CardRecord& card) {
    card_ = &card;
    originType_ = card.originType;
    indriver = false;
  }
  // Takes the card away. Its origin outlasts it, until the next card.
  void empty() {
    card_ = nullptr;
    indriver = false;
  }

  const CardRecord& card() const { return card_ != nullptr ? *card_ : kNoCard; }
  std::string_view name() const { return card().name; }
  std::string_view base() const { return card().base; }
  std::string_view cardType() const { return card().cardType; }
  std::string_view originType() const { return originType_; }

  bool isEmpty() const { return card_ == nullptr; }
  // Holds a card that has not been pushed in.
  bool isChosen() const { return !isEmpty() && !indriver; }

 private:
  static constexpr CardRecord kNoCard{};

  const CardRecord* card_ = nullptr;
  std::string_view originType_;
};

}  // namespace beltsim
