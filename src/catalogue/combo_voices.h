#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace beltsim {

// A combo row with the names of its two handles. An empty name means no voice.
struct NamedRow {
  std::string_view name;
  std::string henshinSound;
  std::string finishSound;
};

using NamedRows = std::vector<NamedRow>;

// The rows of the six combo tables: each is the list of pairs under one unit's naming rules.
NamedRows plainBeltRows();
NamedRows yilpaskeltRows();
NamedRows yilpaskeltSpecialRows();
NamedRows geskedamdriverRows();
NamedRows tregroufestulsainRows();
NamedRows plonturfaRows();

}  // namespace beltsim
