#pragma once

#include <string_view>

namespace beltsim {

// What the card-base belt says for a card.
struct GeskedamrusherVoices {
  std::string_view name;     // the key of the call as the card is pushed in
  std::string_view henshin;  // the key of the transformation
  bool isOther = false;      // the card has another standby loop than the plain one
  bool hasClosingLine = false;
};

// The voices of a base that has its own, and those shared by the other cards of an origin. Null for none.
const GeskedamrusherVoices* voicesOfBase(std::string_view base);
const GeskedamrusherVoices* voicesOfOrigin(std::string_view originType);

}  // namespace beltsim
