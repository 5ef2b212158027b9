/*
 * Keeps the spellings in one place for rules that compare against them. A value has to match the
 * card list letter for letter: a misspelt one still compiles but fits no card.
 */
#pragma once

#include <string_view>

// The card names and bases that a rule asks for by name.
namespace beltsim::card {

inline constexpr std::string_view kBlank = "blank";
inline constexpr std::string_view kBomiku = "bomiku";
inline constexpr std::string_view kFraiklegik = "fraiklegik";
inline constexpr std::string_view kMeifrogoul = "meifrogoul";
inline constexpr std::string_view kNoxkoumusk = "noxkoumusk";
inline constexpr std::string_view kPlonturfa = "plonturfa";
inline constexpr std::string_view kPlonturfo = "plonturfo";
inline constexpr std::string_view kSliha = "sliha";
inline constexpr std::string_view kSloxvokix = "sloxvokix";
// Also the beginning of kTroultdil1on1, a card with a base of its own, so compare whole names and
// not beginnings.
inline constexpr std::string_view kTroultdil1 = "troultdil1";
inline constexpr std::string_view kTroultdil1on1 = "troultdil1on1";
inline constexpr std::string_view kVostrel = "vostrel";
inline constexpr std::string_view kZergisplok = "zergisplok";

}  // namespace beltsim::card
