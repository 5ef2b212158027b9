#include "menu/card_grid.h"

#include <algorithm>
#include <string>

#include "state/card_art.h"
#include "state/labels.h"

namespace beltsim {
namespace {

constexpr std::size_t kLongestSingleRow = 7;
constexpr Point kTray{2000, 700};
constexpr Point kCell{316, 451};  // a card at its own size, with a margin
constexpr float kLargestScale = 1.25F;
// Each card's name is written under it at the stage's own size, so that it reads however small the card is.
constexpr float kLabelRoom = 40;      // on the stage, under each row of cards
constexpr float kLabelBaseline = 32;  // on the stage, below the card's lower edge
constexpr float kCardBottom = 217.5F;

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
                                (kTray.y / static_cast<float>(rows) - kLabelRoom) / kCell.y});
  const float rowPitch = kCell.y * scale + kLabelRoom;
  for (std::size_t index = 0; index < names.size(); ++index) {
    const std::size_t row = index / columns;
    const std::size_t inRow = std::min(columns, names.size() - row * columns);
    const Point at{offsetOf(index % columns, inRow) * kCell.x * scale,
                   offsetOf(row, rows) * rowPitch - kLabelRoom / 2};
    addCard(names[index], scale, onPick)
        .setTransform(Matrix::translation(at) * Matrix::scalingAbout({}, scale));
  }
}

Clip& CardGrid::addCard(std::string_view name, float scale, const PickHandler& onPick) {
  Clip& button = addChild("CardButton", name);
  showCardFace(button.child("ridecard"), name);
  button.addChild("label_" + std::string(name), "label")
      .setTransform(Matrix::translation({0, kCardBottom + kLabelBaseline / scale}) *
                    Matrix::scalingAbout({}, 1 / scale));
  button.onTap([&button, name, onPick] {
    button.gotoAndPlay(label::kActive);
    onPick(name);
  });
  return button;
}

}  // namespace beltsim
