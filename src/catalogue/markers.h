#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace beltsim {

// A card name may end in one two-letter marker, which tells the variants of a base apart.
namespace marker {

inline constexpr std::string_view kUR = "UR";
inline constexpr std::string_view kPR = "PR";
inline constexpr std::string_view kEX = "EX";
inline constexpr std::string_view kDX = "DX";  // a replica
inline constexpr std::string_view kDB = "DB";  // daybreak
inline constexpr std::string_view kDR = "DR";  // DR and DE: a dark hero
inline constexpr std::string_view kDE = "DE";
inline constexpr std::string_view kFN = "FN";  // FN and FE: a hero's final form
inline constexpr std::string_view kFE = "FE";
inline constexpr std::string_view kOT = "OT";  // another hero at the hero's side
inline constexpr std::string_view kRB = "RB";  // rainbow

}  // namespace marker

inline constexpr std::array ALL_CARD_TYPE = {marker::kUR, marker::kPR, marker::kEX, marker::kDX,
                                             marker::kDB, marker::kDR, marker::kDE, marker::kFN,
                                             marker::kFE, marker::kOT, marker::kRB};

// All but "RB".
inline constexpr std::span ALL_CARD_TYPE_OTHER = std::span(ALL_CARD_TYPE).first(ALL_CARD_TYPE.size() - 1);

// Removes the first occurrence of each of the markers, in their order.
std::string stripMarkers(std::string_view name, std::span<const std::string_view> markers = ALL_CARD_TYPE);

// The marker that a card name carries; empty if it has none.
std::string_view markerOf(std::string_view name);

}  // namespace beltsim
