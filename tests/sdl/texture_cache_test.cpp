#include "backends/sdl/texture_cache.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <optional>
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

// Moves only when the test moves it.
class TestClock : public Clock {
 public:
  Time now() const override { return now_; }
  void pass(Time span) { now_ += span; }

 private:
  Time now_{0};
};

// Decodes as libwebp does, except one picture while `failures` are left: each of its tries is counted.
class FailingDecoder {
 public:
  FailingDecoder(const Picture& picture, VP8StatusCode status, int failures)
      : data_(picture.webp.data()), status_(status), failures_(failures) {}

  WebPDecoding decoding() {
    return [this](const std::uint8_t* data, std::size_t size, WebPDecoderConfig* config) {
      if (data != data_) return WebPDecode(data, size, config);
      ++tries;
      return failures_-- > 0 ? status_ : WebPDecode(data, size, config);
    };
  }
  void stopFailing() { failures_ = 0; }

  std::atomic<int> tries = 0;

 private:
  const std::uint8_t* data_;
  VP8StatusCode status_;
  std::atomic<int> failures_;
};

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
  TestClock clock;

 private:
  std::mutex mutex_;
};

TEST_F(TextureCacheTest, APictureThatGrowsIntoViewAlwaysFits) {
  const MadePicture card(300, 435, kGlass);
  TextureCache cache(kNoPictures, *this, clock);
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
  TextureCache cache(kNoPictures, *this, clock);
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
  TextureCache cache({&belt.picture, 1}, *this, clock, kBudget);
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
    TextureCache cache({&belt.picture, 1}, *this, clock, kBudget);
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
  TextureCache cache(kNoPictures, *this, clock);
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
// libwebp allocates as it goes, so most of its failures for want of memory are called something else.
TEST_F(TextureCacheTest, APictureWhoseDecodingFailsIsTriedAgainAfterLongerPausesUntilItComes) {
  using namespace std::chrono_literals;
  const struct {
    std::optional<VP8StatusCode> status;  // none: no memory for its pixels
    const char* told;
  } cases[] = {{std::nullopt, "out of memory"},
               {VP8_STATUS_OUT_OF_MEMORY, "out of memory"},
               {VP8_STATUS_INVALID_PARAM, "refused its settings"},
               {VP8_STATUS_BITSTREAM_ERROR, "damaged data"},
               {VP8_STATUS_UNSUPPORTED_FEATURE, "an unsupported feature"},
               {VP8_STATUS_SUSPENDED, "suspended"},
               {VP8_STATUS_USER_ABORT, "aborted"},
               {VP8_STATUS_NOT_ENOUGH_DATA, "cut short"}};
  MadePicture card(300, 435, kGlass);
  card.picture.name = "card";
  const MadePicture gone(100, 100, kGlass);
  const Sprite sprite{&card.picture};
  for (const auto& [status, told] : cases) {
    SCOPED_TRACE(told);
    lines.clear();
    FailingDecoder decoder(card.picture, status.value_or(VP8_STATUS_OK), status ? 3 : 0);
    std::atomic<int> bitmapFailures = status ? 0 : 3;
    TextureCache cache(kNoPictures, *this, clock, TextureCache::kDefaultBudget,
                       {.makeBitmap =
                            [&bitmapFailures](int width, int height) {
                              return width == 300 && bitmapFailures-- > 0 ? nullptr
                                                                          : makeBitmap(width, height);
                            },
                        .decodeWebP = decoder.decoding()});
    EXPECT_NE(show(cache, {&gone.picture}), nullptr);
    EXPECT_EQ(show(cache, sprite), nullptr) << "a frame does not wait for it to be tried again";
    for (const Time pause : {50ms, 100ms, 200ms}) {
      ASSERT_EQ(cache.nextDue(), clock.now() + pause);
      // Nor is it tried again before then, however many frames there are.
      clock.pass(pause - 1ms);
      for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(show(cache, sprite), nullptr);
        EXPECT_FALSE(cache.advance());
      }
      ASSERT_EQ(cache.nextDue(), clock.now() + 1ms) << "asked for again too soon";
      clock.pass(1ms);
      cache.advance();
      ASSERT_EQ(cache.nextDue(), Time::max()) << "not asked for again";
      // Once it is in, or has failed again, the sprite on screen wants painting again or waits once more.
      bool wantsPaint = false;
      ASSERT_TRUE(eventually([&] {
        wantsPaint = cache.advance();
        return wantsPaint || cache.nextDue() != Time::max();
      }));
      EXPECT_EQ(wantsPaint, pause == 200ms);
    }
    EXPECT_EQ(widthOf(show(cache, sprite)), 300);
    EXPECT_EQ(decoder.tries, status ? 4 : 1) << "tried once a pause";
    EXPECT_THAT(lines, testing::ElementsAre("Cannot decode card (" + std::string(told) +
                                            "): trying again while it is shown"))
        << "told once";
    EXPECT_EQ(cache.bytes(), 300 * 435 * 4) << "what was off screen has made room";
  }
}

// While memory stays short, a picture that has left the screen costs nothing.
TEST_F(TextureCacheTest, APictureThatFailsAndLeavesTheScreenIsLetGoAndAskedForAfreshWhenItComesBack) {
  using namespace std::chrono_literals;
  MadePicture card(300, 435, kGlass);
  card.picture.name = "card";
  const MadePicture other(100, 100, kGlass);
  FailingDecoder decoder(card.picture, VP8_STATUS_BITSTREAM_ERROR, 1000);
  TextureCache cache(kNoPictures, *this, clock, TextureCache::kDefaultBudget,
                     {.decodeWebP = decoder.decoding()});
  EXPECT_EQ(show(cache, {&card.picture}), nullptr);
  EXPECT_NE(show(cache, {&other.picture}), nullptr);
  for (int frame = 0; frame < 20; ++frame) {
    clock.pass(500ms);
    cache.advance();
    EXPECT_EQ(cache.nextDue(), Time::max()) << "waits to be tried again";
  }
  decoder.stopFailing();
  // As for any picture that comes on screen, the frame waits for it.
  EXPECT_NE(show(cache, {&card.picture}), nullptr);
  EXPECT_EQ(decoder.tries, 2) << "tried while it was off screen";
}

// A page of cards that finds no memory has many pictures short at once.
TEST_F(TextureCacheTest, EachPictureThatCannotBeShownIsNamedOnce) {
  using namespace std::chrono_literals;
  MadePicture first(100, 100, kGlass);
  first.picture.name = "first";
  MadePicture second(100, 100, kGlass);
  second.picture.name = "second";
  std::atomic<int> tries = 0;
  TextureCache cache(kNoPictures, *this, clock, TextureCache::kDefaultBudget,
                     {.decodeWebP = [&tries](const std::uint8_t*, std::size_t, WebPDecoderConfig*) {
                       ++tries;
                       return VP8_STATUS_OUT_OF_MEMORY;
                     }});
  const Sprite both[] = {{&first.picture}, {&second.picture}};
  cache.prepare(both, 1);
  for (int each = 1; each <= 4; ++each) {
    clock.pass(2s);
    ASSERT_TRUE(eventually([&] {
      cache.advance();
      return tries >= 2 * (each + 1);
    }));
  }
  EXPECT_THAT(lines,
              testing::UnorderedElementsAre(testing::StartsWith("Cannot decode first (out of memory)"),
                                            testing::StartsWith("Cannot decode second (out of memory)")));
}

// The decoding that a picture on screen waits for must find its entry there when it comes.
TEST_F(TextureCacheTest, APictureThatIsStillBeingDecodedDoesNotMakeRoom) {
  const MadePicture belt(800, 400, kGlass);
  const MadePicture card(200, 200, kGlass);
  // The whole belt is held up until the card has been shown.
  std::atomic<bool> isCardShown = false;
  TextureCache cache(kNoPictures, *this, clock, 1 << 10,
                     {.makeBitmap = [&isCardShown](int width, int height) {
                       while (width == 800 && !isCardShown) std::this_thread::sleep_for(1ms);
                       return makeBitmap(width, height);
                     }});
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
  TextureCache cache(kNoPictures, *this, clock);
  EXPECT_EQ(show(cache, {&card.picture}), nullptr);
  EXPECT_EQ(show(cache, {&card.picture}), nullptr);
}

}  // namespace

}  // namespace beltsim
