/*
 * Writes a small pack, reads it back and compares the fields, then damages the bytes in several
 * ways and expects each attempt to read them to throw.
 */
#include "runtime/pack.h"

#include <gmock/gmock.h>

namespace beltsim {
namespace {

using testing::ElementsAre;

constexpr std::uint8_t kOpus[] = {1, 0, 255};
constexpr std::uint8_t kWebp[] = {7, 8};

// The sample count needs all 32 bits: a signed int could not hold it and a float would round it.
// The empty sheet comes first, so a text of no length must not upset the one after it.
std::vector<std::uint8_t> smallPack() {
  return Pack{.sounds = {{"click", kOpus, 0x80000001}},
              .pictures = {{"belt.lid", kWebp, {-1.5F, 2, 30, 40}, 60, 80, true}},
              .sheets = {{"empty", ""}, {"belt", "clip belt"}}}
      .write();
}

TEST(Pack, GivesBackWhatWasWritten) {
  const auto bytes = smallPack();
  const Pack pack = Pack::read(bytes);

  const SoundAsset& sound = pack.sounds.at(0);
  EXPECT_EQ(sound.key, "click");
  EXPECT_THAT(std::vector(sound.opus.begin(), sound.opus.end()), ElementsAre(1, 0, 255));
  EXPECT_EQ(sound.samples, 0x80000001);
  const Picture& picture = pack.pictures.at(0);
  EXPECT_EQ(picture.bounds, (Rect{-1.5F, 2, 30, 40}));
  EXPECT_EQ(picture.pixelWidth, 60);
  EXPECT_EQ(picture.pixelHeight, 80);
  EXPECT_TRUE(picture.isOpaque);
  EXPECT_EQ(pack.sheets.at(1).text, "clip belt");
  // Covers the fields not compared above, such as the names of the sheets.
  EXPECT_EQ(pack.write(), bytes);
}

TEST(Pack, RefusesAnythingButAWholePack) {
  auto bytes = smallPack();
  // Every shorter length is tried, from no bytes at all to one too few.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_THROW(Pack::read(std::span(bytes).first(size)), std::runtime_error) << size;
  }
  bytes.push_back(0);
  EXPECT_THROW(Pack::read(bytes), std::runtime_error);
  // Takes the surplus byte away again, so that the changed one is the only fault left.
  bytes.pop_back();
  bytes[4] = 'x';
  EXPECT_THROW(Pack::read(bytes), std::runtime_error);
}

}  // namespace
}  // namespace beltsim
