#include "menu/card_grid.h"

#include <algorithm>

#include "state/card_art.h"
#include "state/labels.h"

namespace beltsim {
namespace {

constexpr std::size_t kLongestSingleRow = 7;
constexpr Point kTray{2000, 700};
constexpr Point kCell{316, 451};  // a card at its own size, with a margin
constexpr float kLargestScale = 1.25F;

// How far the index-th of `count` things stands from their middle.
float offsetOf(std::size_t index, std::size_t count) {
  return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
}

}  // namespace

void CardGrid::deal(std::span<const std::string_view> names, const PickHandler& onPick) {
  if (names.empty()) return;
  const std::size_t rows = names.size() > kLongestSingleRow ? 2 : 1;
  const std::size_t columns = (names.size() + rows - 1) / rows;
  const float scale = std::min({kLargestScale, kTray.x / (kCell.x * static_cast<float>(columns)),
                                kTray.y / (kCell.y * static_cast<float>(rows))});
  for (std::size_t index = 0; index < names.size(); ++index) {
    const std::size_t row = index / columns;
    const std::size_t inRow = std::min(columns, names.size() - row * columns);
    const Point at{offsetOf(index % columns, inRow) * kCell.x, offsetOf(row, rows) * kCell.y};
    addCard(names[index], onPick).setTransform(Matrix::scalingAbout({}, scale) * Matrix::translation(at));
  }
}

Clip& CardGrid::addCard(std::string_view name, const PickHandler& onPick) {
  Clip& button = addChild("CardButton", name);
  showCardFace(button.child("ridecard"), name);
  button.onTap([&button, name, onPick] {
    button.gotoAndPlay(label::kActive);
    onPick(name);
  });
  return button;
}

}  // namespace beltsim
