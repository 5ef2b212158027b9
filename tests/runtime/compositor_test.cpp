#include "runtime/compositor.h"

#include <gtest/gtest.h>

#include <vector>

namespace beltsim {
namespace {

// No whole number of batches.
constexpr int kWidth = 131;
constexpr int kHeight = 72;

class CompositorTest : public testing::Test {
 protected:
  // The smallest picture that there can be, 400 units square about its origin.
  Layer square(std::uint32_t colour, const Matrix& transform, bool isLight = false) {
    std::vector<std::uint32_t>& pixels = stores.emplace_back(4, colour);
    return {{&picture, transform, {}, isLight}, {pixels.data(), 2, 2, 2}};
  }

  void paint(const std::vector<Layer>& layers, int top = 0, int bottom = kHeight) {
    composite(layers, {canvas.data(), kWidth, kHeight, kWidth}, top, bottom);
  }

  const Picture picture{.bounds = {-200, -200, 400, 400}};
  std::vector<std::vector<std::uint32_t>> stores;
  std::vector<std::uint32_t> canvas = std::vector<std::uint32_t>(kWidth * kHeight, 1);
};

TEST_F(CompositorTest, CoversExactlyThePixelsWhoseMiddlesLieInThePicture) {
  constexpr std::uint32_t kColour = 0xff123456;
  const Matrix transforms[] = {
      {.tx = 2000, .ty = 1100},                // over the last pixel
      {.a = -1, .d = -2, .tx = 90, .ty = 70},  // mirrored, over the first
      {0.8F, 0.6F, -0.6F, 0.8F, 1001, 503},    // turned
      {0, 1, -1, 0, 700, 305},                 // turned a quarter
      {.a = 1e-6F, .tx = 500, .ty = 500},      // edge-on
      {.a = 1e4F, .d = 1e4F},                  // far larger than the stage
  };
  for (const Matrix& transform : transforms) {
    paint({square(kColour, transform)});
    const Matrix toPicture = *transform.inverse();
    for (int i = 0; i < kWidth * kHeight; ++i) {
      const int row = i / kWidth;
      const Point middle{(i % kWidth + 0.5F) * kStageWidth / kWidth, (row + 0.5F) * kStageHeight / kHeight};
      ASSERT_EQ(canvas[i], picture.bounds.contains(toPicture.apply(middle)) ? kColour : 0)
          << "pixel " << i << " of case " << &transform - transforms;
    }
  }
}

TEST_F(CompositorTest, PiledUpLightStopsAtWhiteAndOnlyTheRowsAskedForAreTouched) {
  const Matrix everywhere{.a = 20, .d = 20};
  const Layer light = square(0xffc04000, everywhere, true);
  paint({square(0xff000080, everywhere), light, light, light}, 8, 16);
  for (int i = 0; i < kWidth * kHeight; ++i) {
    ASSERT_EQ(canvas[i], i / kWidth >= 8 && i / kWidth < 16 ? 0xffffc080 : 1) << "pixel " << i;
  }
}

// A ring on a clear ground: rows clear throughout, and rows clear at both ends.
TEST(ShownColumns, SkippingWhatIsClearLeavesEveryPixelAsItWas) {
  constexpr int kSide = 24;
  std::vector<std::uint32_t> ring(kSide * kSide, 0);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int distance =
          (2 * x - kSide + 1) * (2 * x - kSide + 1) + (2 * y - kSide + 1) * (2 * y - kSide + 1);
      if (distance > 100 && distance < 300) ring[y * kSide + x] = 0x80402010U + static_cast<std::uint32_t>(x);
    }
  }
  const Pixels pixels{ring.data(), kSide, kSide, kSide};
  const std::vector<Columns> shown = shownColumns(pixels);
  ASSERT_EQ(shown.size(), std::size_t{kSide});
  EXPECT_EQ(shown[0].first, shown[0].end) << "a clear row";
  EXPECT_GT(shown[kSide / 2].first, 0);
  EXPECT_LT(shown[kSide / 2].end, kSide);

  const Picture picture{.bounds = {-200, -200, 400, 400}};
  // Magnified so that each pixel's neighbours blend in, at fractions of a pixel, mirrored, and one turned
  // (which is drawn whole).
  const Matrix transforms[] = {
      {.a = 1.37F, .d = 1.37F, .tx = 1013.3F, .ty = 577.9F},
      {.a = 0.21F, .d = 0.33F, .tx = 300.6F, .ty = 200.2F},
      {.a = -2.5F, .d = 1.9F, .tx = 1500.1F, .ty = 640.7F},
      {0.8F, 0.6F, -0.6F, 0.8F, 1001, 503},
  };
  for (const Matrix& transform : transforms) {
    std::vector<std::uint32_t> culled(kWidth * kHeight, 0);
    std::vector<std::uint32_t> whole = culled;
    const Sprite sprite{&picture, transform};
    composite(std::vector{Layer{sprite, pixels, shown}}, {culled.data(), kWidth, kHeight, kWidth}, 0,
              kHeight);
    composite(std::vector{Layer{sprite, pixels}}, {whole.data(), kWidth, kHeight, kWidth}, 0, kHeight);
    EXPECT_EQ(culled, whole) << "case " << &transform - transforms;
    EXPECT_NE(whole, std::vector<std::uint32_t>(kWidth * kHeight, 0)) << "nothing drawn";
  }
}

TEST(Shrink, EachCellIsTheAverageOfItsSquareAndOfWhatIsLeftOfItAtTheEdge) {
  // Five by three: 0x40 and 0xc0 by turns, so two of each in every square of two, and a last column of 0x10.
  std::vector<std::uint32_t> picture(15, 0xff101010);
  for (int i = 0; i < 15; ++i) {
    if (i % 5 != 4) picture[i] = i % 2 == 1 ? 0xffc0c0c0 : 0xff404040;
  }
  std::vector<std::uint32_t> cells(4, 0);
  shrink({picture.data(), 5, 3, 5}, 2, 1, 0, {cells.data(), 2, 2, 2});
  // From the second square on: a whole square, the last column cut in two, and two cut off below.
  EXPECT_EQ(cells, (std::vector<std::uint32_t>{0xff808080, 0xff101010, 0xff808080, 0xff101010}));
}

TEST(Enlarge, StretchesMirrorsBlendsAndFades) {
  // Two pixels, red then blue, mirrored over eight: blue on the left, red on the right, blended between.
  std::vector<std::uint32_t> picture{0xffff0000, 0xff0000ff};
  std::vector<std::uint32_t> area(8 * 2, 0);
  const Pixels canvas{area.data(), 8, 2, 8};
  enlarge({picture.data(), 2, 1, 2}, {.a = -0.25F, .d = 0.5F, .tx = 2}, {}, canvas, 0, 2);
  EXPECT_EQ(area[0], 0xff0000ffU);
  EXPECT_EQ(area[7], 0xffff0000U);
  for (int x = 1; x < 8; ++x) EXPECT_GE(area[x] >> 16 & 0xff, area[x - 1] >> 16 & 0xff) << x;
  EXPECT_EQ(area[8], area[0]);  // a picture one pixel high gives every row the same

  // Faded from nothing at the top to all at the bottom: only the rows asked for are touched.
  std::ranges::fill(area, 1);
  enlarge({picture.data(), 1, 1, 1}, {.a = 0.125F, .d = 0.5F}, {.atStart = 0, .atEnd = 1, .isAcross = false},
          canvas, 1, 2);
  EXPECT_EQ(area[0], 1U);
  EXPECT_EQ(area[8], 0xbfbf0000U);  // three quarters, at the middle of the lower half
}

}  // namespace
}  // namespace beltsim
