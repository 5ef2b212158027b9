#pragma once

#include <string_view>

namespace beltsim {

// A weapon, a unit or a second slot: whatever asks the card menu for a card under a key of its own.
class CardReceiver {
 public:
  virtual ~CardReceiver() = default;

  // The card has just been looked up into itemOther.
  virtual void deliverOtherMenuCard(std::string_view name) = 0;
};

}  // namespace beltsim
