#pragma once

#include <string_view>

// The values of henshinBelt. Each is also the label of that belt's screen.
namespace beltsim::belt {

inline constexpr std::string_view kTregroun = "tregroun";  // the main belt
inline constexpr std::string_view kBimjixriver = "bimjixriver";
inline constexpr std::string_view kGeskedamrusher = "geskedamrusher";
inline constexpr std::string_view kVostrelriver = "vostrelriver";

}  // namespace beltsim::belt

// The values of unitName. Each is also the name of that unit's clip.
namespace beltsim::unit {

inline constexpr std::string_view kTregrounpaslouk = "tregrounpaslouk";
inline constexpr std::string_view kYilpaskelt = "yilpaskelt";
inline constexpr std::string_view kTregroufestulsain = "tregroufestulsain";
inline constexpr std::string_view kGeskedamdriver =
    "geskedamdriver";  // no clip: tregroufestulsain's burst mode
inline constexpr std::string_view kBomikuUnit = "bomikuUnit";
inline constexpr std::string_view kPlonturfaUnit = "plonturfaUnit";
inline constexpr std::string_view kWusral21 = "wusral21";
inline constexpr std::string_view kStojelriser = "stojelriser";

// The clip of an empty unit slot; never a unitName.
inline constexpr std::string_view kBlank = "unit_blank";

}  // namespace beltsim::unit
