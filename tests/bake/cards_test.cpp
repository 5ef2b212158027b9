/*
 * Checks the card pictures from three sides: the pack from linkedPackBytes() must hold a distinct
 * picture for each thing a card needs, a card's name must decide its frame and plate, and the
 * studio must refuse a template that it cannot fill. The first test only reads a finished pack,
 * while the last composes from stub files in a scratch folder.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "bake/cards/card_studio.h"
#include "bake/scratch_folder.h"
#include "catalogue/card_backs.h"
#include "runtime/pack.h"

namespace beltsim {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The name must be that of a listed card, since the result of the search is used unchecked. The
// look is copied out because the list ends with this call.
CardLook lookOf(std::string_view name) {
  const auto looks = cardLooks(listCards());
  return *std::ranges::find(looks, name, [](const CardLook& look) { return look.card.name; });
}

TEST(Cards, TheLibraryHoldsADifferentPictureForEveryFaceLogoLabelAndBack) {
  const Pack pack = Pack::read(linkedPackBytes());
  // Keyed by the bytes of the pictures, so two names that share one image count once and the total
  // at the end falls short.
  std::set<std::vector<std::uint8_t>> different;
  const auto expectPicture = [&](const std::string& name, float width, float height) {
    const auto picture = std::ranges::find(pack.pictures, name, &Picture::name);
    ASSERT_NE(picture, pack.pictures.end()) << name;
    // The left edge and the bottom show that the picture is centred on its origin: a face of 300
    // by 435 must start near -150 and end near 217.5.
    EXPECT_NEAR(picture->bounds.x, -width / 2, 1) << name;
    EXPECT_NEAR(picture->bounds.bottom(), height / 2, 1) << name;
    different.emplace(picture->webp.begin(), picture->webp.end());
  };
  for (const ListedCard& card : listCards()) {
    expectPicture(std::string(card.name), 300, 435);
    expectPicture("logo_" + std::string(card.name), 160, 160);
    // A label has no fixed size to compare with, so only its presence and its bytes count.
    const auto label = std::ranges::find(pack.pictures, "label_" + std::string(card.name), &Picture::name);
    ASSERT_NE(label, pack.pictures.end()) << card.name;
    different.emplace(label->webp.begin(), label->webp.end());
  }
  for (const std::string_view back : allCardBackNames()) expectPicture(std::string(back), 300, 435);
  expectPicture("none", 300, 435);
  expectPicture("logo_none", 160, 160);
  // A face, a logo and a label for each of 356 cards, 63 backs, and the face and logo of "none":
  // 1133 in all.
  EXPECT_EQ(different.size(), 356 + 356 + 356 + 63 + 2);
}

TEST(Cards, ANameGivesTheFrameAndTheLinesOfThePlate) {
  // Name, frame, title, subtitle. A final RB picks the frame and is dropped from the title; a
  // longer name may be split over the two lines.
  const std::string_view cases[][4] = {
      {"troultdil1", "plain", "TROULTDIL1", ""},
      {"troultdil1RB", "RB", "TROULTDIL1", ""},
      {"warkkour", "hero", "WARKKOUR", ""},
      {"sleixvla", "form", "SLEIXVLA", ""},
      {"question", "special", "QUESTION", ""},
      {"jeiskmuxultimate", "form", "JEISKMUX", "ULTIMATE"},
      {"gourkslenreirbunzicombo", "hero", "GOURKSLEN", "REIRBUNZICOMBO"},
  };
  for (const auto& [name, frame, title, subtitle] : cases) {
    const CardLook look = lookOf(name);
    EXPECT_EQ(look.frame, frame) << name;
    EXPECT_EQ(look.title, title);
    EXPECT_EQ(look.subtitle, subtitle);
  }
}

TEST(Cards, AMissingFigureOrAnUnknownValueIsRefused) {
  const ScratchFolder cards;
  for (const char* part : {"shapes.svg", "frames/RB.svg", "categories/insect.svg", "figures/parts.svg"}) {
    cards.write(part, "<svg/>");
  }
  cards.write("logo.svg", "<svg>${parts}${colour}</svg>");
  // Builds a new studio at each call, so the second check sees the figure written in between. The
  // figure is looked for without the RB of the card's name.
  const auto compose = [&] { CardStudio(cards.path()).logo(lookOf("troultdil1RB")); };
  EXPECT_THAT(compose, ThrowsMessage<BakeError>(HasSubstr("figures/insect/troultdil1.svg")));

  cards.write("figures/insect/troultdil1.svg", "<svg/>");
  EXPECT_THAT(compose, ThrowsMessage<BakeError>(HasSubstr("logo.svg: colour")));
}

}  // namespace
}  // namespace beltsim
