/*
 * Finds the row for the card type on the light's side and leaves visible the child named after the
 * colour found. It does so once, at set-up, and does not follow a later change of card by itself.
 */
#include "driver/led_colour.h"

#include <algorithm>

#include "catalogue/card_names.h"
#include "catalogue/categories.h"

namespace beltsim {
namespace {

struct CategoryColours {
  std::string_view cardType;
  std::string_view standard;
  std::string_view finish;
  std::string_view firstPairFinish;  // for troultdil1 together with meifrogoul
};

constexpr CategoryColours kColours[] = {
    {category::kInsect, "orange", "green", "blue"},
    {category::kVehicle, "violet", "yellow", "darkblue"},
    {category::kAnimal, "red", "orange"},
    {category::kArtifact, "white", "blue"},
    {category::kJob, "blue", "red"},
    {category::kPlant, "green", "white"},
    {category::kOccult, "pink", "yellow"},
    {category::kAncient, "yellow", "pink"},
    {category::kFantastic, "darkblue", "darkgreen"},
    {category::kCosmic, "darkgreen", "darkblue"},
};

}  // namespace

void LedColour::setUp() {
  const std::string_view shown = colour();
  for (const auto& light : children()) light->setVisible(light->name() == shown);
}

std::string_view LedColour::colour() const {
  const std::string_view cardType =
      bySide(side_, cardRules().getCardTypeLeft(), cardRules().getCardTypeRight());
  const auto* row = std::ranges::find(kColours, cardType, &CategoryColours::cardType);
  // A type without a row gives an empty name, which matches no named light, so all of them are
  // hidden.
  if (row == std::end(kColours)) return {};
  if (map_ == Map::kStandardLedColours) return row->standard;
  const bool isFirstPair =
      cardRules().isExistCard(card::kTroultdil1) && cardRules().isExistCard(card::kMeifrogoul);
  // With both cards of the first pair in, an insect card's finish light turns from green to blue,
  // and a vehicle card's from yellow to darkblue.
  return isFirstPair ? row->firstPairFinish : row->finish;
}

}  // namespace beltsim
