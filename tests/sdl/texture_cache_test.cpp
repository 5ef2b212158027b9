#include "backends/sdl/texture_cache.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/eventually.h"
#include "support/made_picture.h"

namespace beltsim {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kGlass = 0x80ffffff;
constexpr std::span<const Picture> kNoPictures;

class TextureCacheTest : public testing::Test, public Log {
 protected:
  void write(std::string_view line) override {
    const std::scoped_lock lock(mutex_);
    lines.emplace_back(line);
  }

  static Sprite scaled(const Picture& picture, float factor) {
    return {&picture, {.a = factor, .d = factor}};
  }

  static Texture* show(TextureCache& cache, const Sprite& sprite, float scale = 1) {
    cache.prepare({&sprite, 1}, scale);
    return cache.textureFor(sprite);
  }

  static int widthOf(const Texture* texture) { return texture->width(); }

  std::vector<std::string> lines;

 private:
  std::mutex mutex_;
};

TEST_F(TextureCacheTest, APictureThatGrowsIntoViewAlwaysFits) {
  const MadePicture card(300, 435, kGlass);
  TextureCache cache(kNoPictures, *this);
  for (int percent = 20; percent < 130; percent += 5) {
    const float factor = static_cast<float>(percent) / 100;
    const float drawnWidth = 300 * 0.625F * factor;
    const auto width = [&] { return widthOf(show(cache, scaled(card.picture, factor), 0.625F)); };
    EXPECT_GT(width(), drawnWidth * 0.8F) << "blurred at " << factor;
    // A size to suit comes in the background, neither soft nor so large that it sparkles.
    ASSERT_TRUE(eventually([&] {
      cache.advance();
      return width() > drawnWidth * 0.9F && width() < drawnWidth * 2;
    })) << "stays soft or aliased at "
        << factor;
  }
}

TEST_F(TextureCacheTest, ALargerWindowGetsSharperPicturesWithoutWaitingForThem) {
  const MadePicture card(300, 435, kGlass);
  const Sprite sprite{&card.picture};
  TextureCache cache(kNoPictures, *this);
  EXPECT_EQ(widthOf(show(cache, sprite, 0.25F)), 75);
  EXPECT_EQ(widthOf(show(cache, sprite, 1)), 75);
  ASSERT_TRUE(eventually([&cache] { return cache.advance(); }));
  EXPECT_EQ(widthOf(show(cache, sprite, 1)), 300);
}

TEST_F(TextureCacheTest, LeafingThroughCardsStaysInBudgetAndSparesTheLargePictures) {
  constexpr std::size_t kBudget = 3 << 20;
  const MadePicture belt(800, 400, kGlass);
  const MadePicture card(200, 200, kGlass);
  const std::vector<Picture> cards(40, card.picture);
  TextureCache cache({&belt.picture, 1}, *this, kBudget);
  cache.prepare({}, 1);
  ASSERT_TRUE(eventually([&cache] { return !cache.advance() && cache.bytes() > 0; }));

  for (const Picture& picture : cards) {
    EXPECT_NE(show(cache, {&picture}), nullptr);
    EXPECT_LE(cache.bytes(), kBudget);
  }
  // Decoded anew for so small a window, it would have no size this large.
  EXPECT_EQ(widthOf(show(cache, scaled(belt.picture, 1), 0.1F)), 800);
  // That stands in while sizes to suit come, and stays for when it is drawn whole again.
  ASSERT_TRUE(eventually([&cache, &belt] {
    cache.advance();
    return widthOf(show(cache, scaled(belt.picture, 1), 0.1F)) == 100;
  }));
  EXPECT_EQ(widthOf(show(cache, scaled(belt.picture, 1), 1)), 800);
  EXPECT_LE(cache.bytes(), kBudget);
}

TEST_F(TextureCacheTest, ALargePictureLeftUnshownForLongMakesRoomLikeAnyOther) {
  constexpr std::size_t kBudget = 3 << 20;
  const MadePicture belt(800, 400, kGlass);
  const MadePicture card(200, 200, kGlass);
  const std::vector<Picture> cards(40, card.picture);
  const struct {
    int framesAway;
    int widthAfter;  // drawn for a tenth of the window: still the whole one if it was spared
  } cases[] = {{10, 800}, {400, 100}};
  for (const auto& [framesAway, widthAfter] : cases) {
    TextureCache cache({&belt.picture, 1}, *this, kBudget);
    cache.prepare({}, 1);
    ASSERT_TRUE(eventually([&cache] { return !cache.advance() && cache.bytes() > 0; }));
    EXPECT_EQ(widthOf(show(cache, {&belt.picture})), 800);

    const Picture& elsewhere = cards.front();
    for (int frame = 0; frame < framesAway; ++frame) show(cache, {&elsewhere});
    for (const Picture& picture : cards) show(cache, {&picture});
    EXPECT_EQ(widthOf(show(cache, scaled(belt.picture, 1), 0.1F)), widthAfter)
        << framesAway << " frames away";
  }
}

TEST_F(TextureCacheTest, AnExpectedPictureIsDecodedInTheBackgroundWithoutAskingForAPaint) {
  const MadePicture card(300, 435, kGlass);
  const Picture* const expected[] = {&card.picture};
  TextureCache cache(kNoPictures, *this);
  cache.prepare({}, 1);
  cache.expect(expected);
  bool wantsPaint = false;
  ASSERT_TRUE(eventually([&] {
    wantsPaint |= cache.advance();
    return cache.bytes() > 0;
  }));
  EXPECT_FALSE(wantsPaint) << "nothing on screen has changed";
  EXPECT_EQ(widthOf(show(cache, {&card.picture})), 300);
}

// Memory may run out for a moment, while another picture is decoded or before the cache has made room.
TEST_F(TextureCacheTest, APictureThatFindsNoMemoryIsDecodedAgainUntilItComes) {
  const MadePicture card(300, 435, kGlass);
  const MadePicture gone(100, 100, kGlass);
  const Sprite sprite{&card.picture};
  std::atomic<int> failures = 3;
  TextureCache cache(kNoPictures, *this, TextureCache::kDefaultBudget, [&failures](int width, int height) {
    return width == 300 && failures-- > 0 ? nullptr : makeBitmap(width, height);
  });
  EXPECT_NE(show(cache, {&gone.picture}), nullptr);
  EXPECT_EQ(show(cache, sprite), nullptr) << "a frame does not wait for memory";
  // Once it comes, the sprite on screen wants painting again.
  ASSERT_TRUE(eventually([&cache] { return cache.advance(); }));
  ASSERT_NE(show(cache, sprite), nullptr);
  EXPECT_EQ(widthOf(show(cache, sprite)), 300);
  EXPECT_THAT(lines, testing::ElementsAre(testing::StartsWith("No memory to decode made"))) << "told once";
  EXPECT_EQ(cache.bytes(), 300 * 435 * 4) << "what was off screen has made room";
}

// The decoding that a picture on screen waits for must find its entry there when it comes.
TEST_F(TextureCacheTest, APictureThatIsStillBeingDecodedDoesNotMakeRoom) {
  const MadePicture belt(800, 400, kGlass);
  const MadePicture card(200, 200, kGlass);
  // The whole belt is held up until the card has been shown.
  std::atomic<bool> isCardShown = false;
  TextureCache cache(kNoPictures, *this, 1 << 10, [&isCardShown](int width, int height) {
    while (width == 800 && !isCardShown) std::this_thread::sleep_for(1ms);
    return makeBitmap(width, height);
  });
  EXPECT_EQ(widthOf(show(cache, {&belt.picture}, 0.25F)), 200);
  // Drawn larger, it is decoded again in the background, while a card takes its place on screen.
  EXPECT_EQ(widthOf(show(cache, {&belt.picture})), 200);
  EXPECT_NE(show(cache, {&card.picture}), nullptr);
  const std::size_t bytesWithBelt = cache.bytes();
  isCardShown = true;
  // The belt comes in, and makes room then.
  ASSERT_TRUE(eventually([&cache, bytesWithBelt] {
    cache.advance();
    return cache.bytes() < bytesWithBelt;
  }));
  ASSERT_TRUE(eventually([&] {
    cache.advance();
    return widthOf(show(cache, {&belt.picture})) == 800;
  }));
}

// A heap would keep the pages of a picture that made room, to hand them out again.
TEST(Bitmap, ALargeOneGivesItsPagesBackToTheSystemWhenFreed) {
  Bitmap bitmap = makeBitmap(1024, 512);
  ASSERT_NE(bitmap, nullptr);
  ASSERT_EQ(bitmap->pitch, 1024 * 4);
  auto* const pixels = static_cast<std::uint32_t*>(bitmap->pixels);
  std::fill_n(pixels, 1024 * 512, 0xff00ff00U);
  const long page = sysconf(_SC_PAGESIZE);
  // Mapped pixels start on a page of their own.
  void* const firstPage = pixels;
  ASSERT_EQ(reinterpret_cast<std::uintptr_t>(firstPage) % page, 0U);
  unsigned char resident = 0;
  ASSERT_EQ(mincore(firstPage, page, &resident), 0);
  bitmap.reset();
  EXPECT_EQ(mincore(firstPage, page, &resident), -1) << "the pages are still mapped";
  EXPECT_EQ(errno, ENOMEM);

  const Bitmap small = makeBitmap(8, 8);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->w, 8);
}

TEST_F(TextureCacheTest, ADamagedPictureIsLeftOut) {
  MadePicture card(30, 40, kGlass);
  card.picture.webp = card.picture.webp.first(12);
  TextureCache cache(kNoPictures, *this);
  EXPECT_EQ(show(cache, {&card.picture}), nullptr);
  EXPECT_EQ(show(cache, {&card.picture}), nullptr);
}

}  // namespace

}  // namespace beltsim
