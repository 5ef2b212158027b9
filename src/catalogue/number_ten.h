#pragma once

#include <string_view>

namespace beltsim {

// Whether a card belongs to the number-ten family, the eight bases that pair with the blank card.
bool isNumberTenCard(std::string_view name);

}  // namespace beltsim
