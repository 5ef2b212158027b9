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
inline constexpr std::string_view kGeskedamdriver = "geskedamdriver";  // burst mode; it has no clip
inline constexpr std::string_view kBomikuUnit = "bomikuUnit";
inline constexpr std::string_view kPlonturfaUnit = "plonturfaUnit";
inline constexpr std::string_view kWusral21 = "wusral21";
inline constexpr std::string_view kStojelriser = "stojelriser";

// The clip of an empty unit slot; never a unitName.
inline constexpr std::string_view kBlank = "unit_blank";

}  // namespace beltsim::unit

// The open keys: who has asked the card menu for a card. The slot buttons ask with the empty key. Some are
// spelt unlike their weapon's label, and are meant to be.
namespace beltsim::requester {

inline constexpr std::string_view kSwordUnit = "tregroupaslouk";
inline constexpr std::string_view kSword = "extregropasloakCard";
inline constexpr std::string_view kGun = "tregroungun";
inline constexpr std::string_view kTornado = "tregrountornado";
inline constexpr std::string_view kRiser = "tiltwomriser";
inline constexpr std::string_view kSecondRiser = "tiltwomriserfroumrark";
inline constexpr std::string_view kMagnum = "vostrelmagnum";
inline constexpr std::string_view kSecondSlot = "menu2";

}  // namespace beltsim::requester

// The values of menuSelect that a rule names. Each is also the label of that page of the card menu.
namespace beltsim::page {

inline constexpr std::string_view kFirst = "insect";
inline constexpr std::string_view kVostrel = "vostrel";
inline constexpr std::string_view kVostrelFinal = "vostrelFinal";
inline constexpr std::string_view kDarkride = "darkride";
// A category's daybreak page is named by the category's page followed by this.
inline constexpr std::string_view kDaybreakSuffix = "DB";

}  // namespace beltsim::page

// The values of cardMode. Each is also a label of the mode selector.
namespace beltsim::card_mode {

inline constexpr std::string_view kRide = "ride";
inline constexpr std::string_view kDaybreak = "daybreak";

}  // namespace beltsim::card_mode
