#pragma once

#include <span>
#include <string_view>

namespace beltsim {

// The mode selector leads from one family of pages to another.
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
