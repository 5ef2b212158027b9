#pragma once

#include <span>
#include <string_view>

namespace beltsim {

// The pages that a rule names.
namespace page {

inline constexpr std::string_view kFirst = "insect";
inline constexpr std::string_view kVostrel = "vostrel";
inline constexpr std::string_view kVostrelFinal = "vostrelFinal";
inline constexpr std::string_view kDarkride = "darkride";
// A category's daybreak page is named by the category's page followed by this.
inline constexpr std::string_view kDaybreakSuffix = "DB";

}  // namespace page

enum class PageFamily { kCategory, kDaybreak, kSpecial, kHero, kFinal, kDark };

// A button that turns to another page.
struct PageLink {
  std::string_view button;
  std::string_view target;
};

// One page of the card menu.
struct MenuPage {
  std::string_view label;
  PageFamily family;
  std::string_view cards;  // names, with spaces between
  PageLink next;
  PageLink previous;
};

std::span<const MenuPage> menuPages();
// Throws std::runtime_error when there is no such page.
const MenuPage& menuPage(std::string_view label);

}  // namespace beltsim
