#pragma once

#include <string>
#include <string_view>

namespace beltsim::studio {

// In a spoken line this stands before a word that is not English.
inline constexpr char kInventedMark = '@';

// The phones of an invented name, as Flite writes them: "troultdil" gives "t r ow1 l t d ih0 l".
// English spelling rules would mangle such a name or spell it out, so each letter has one value here.
std::string phonesOf(std::string_view name);

}  // namespace beltsim::studio
