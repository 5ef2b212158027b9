/*
 * Bakes small SVG files through the jobs, the runner and the cache, then checks the names, bounds,
 * pixels and other facts of the pictures. Each test writes its files under art/ in a scratch
 * folder and calls bake(), which gives a map of pictures by name; pixel() decodes one of them to
 * look at a colour. The cache lies in the same folder, so a second bake() there can meet what the
 * first one left.
 */
#include <gmock/gmock.h>
#include <webp/decode.h>

#include <array>
#include <map>
#include <sstream>

#include "bake/art_jobs.h"
#include "bake/runner.h"
#include "bake/scratch_folder.h"

namespace beltsim {
namespace {

using testing::_;
using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::Key;
using testing::Lt;
using testing::ThrowsMessage;

// The comment in front holds a decoy tag, so every test that uses this also needs the real root
// element to be found. The default viewBox puts 0,0 in the middle; empty attributes leave the
// viewBox out.
std::string svg(const std::string& content, const std::string& attributes = "viewBox='-50 -50 100 100'") {
  return "<!-- not this <svg> --><svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + content +
         "</svg>";
}

std::map<std::string, Baked> bake(const ScratchFolder& assets) {
  const std::vector<Job> jobs = artJobs(assets.path());
  std::ostringstream progress;
  const auto results =
      runJobs(jobs, BakeCache(assets.path() / "cache", {{AssetKind::kPicture, "1"}}), 2, progress);
  // Results are matched to jobs by index. The map then sorts them by name, so the tests expect
  // their keys in alphabetical order, whatever the order of the jobs.
  std::map<std::string, Baked> pictures;
  for (std::size_t i = 0; i < jobs.size(); ++i) pictures[jobs[i].name] = results[i];
  return pictures;
}

// Decodes the whole picture to four bytes a pixel, with no padding between rows. In a picture 44
// pixels wide a row takes 176 bytes, so pixel 30,28 starts at byte 28 * 176 + 30 * 4 = 5048. A
// start past the end of the buffer makes at() throw.
std::array<int, 4> pixel(const Baked& picture, int x, int y) {
  const int stride = picture.facts.pixelWidth * 4;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(stride) * picture.facts.pixelHeight);
  EXPECT_TRUE(
      WebPDecodeRGBAInto(picture.bytes.data(), picture.bytes.size(), rgba.data(), rgba.size(), stride));
  const std::uint8_t* at = &rgba.at(y * stride + x * 4);
  return {at[0], at[1], at[2], at[3]};
}

// The group's shift puts the lamp's centre at 10,20, which is also its data-origin. The lid runs
// from x = 10 to x = 100, past the right edge of the default viewBox at 50.
constexpr const char* kSheet = R"svg(
  <rect x="-50" y="-50" width="100" height="100" fill="blue"/>
  <g transform="translate(10 20)">
    <circle id="lamp" class="lit picture" r="10" fill="red" data-origin="10 20" data-density="2"/>
    <rect id="lid" class="picture" x="0" y="0" width="90" height="8" fill="lime"/>
  </g>)svg";

TEST(Art, ALayerIsDrawnAloneInPlaceAndTrimmed) {
  const ScratchFolder assets;
  assets.write("art/driver/belt.svg", svg(kSheet));
  const auto pictures = bake(assets);
  ASSERT_THAT(pictures, ElementsAre(Key("driver/belt.lamp"), Key("driver/belt.lid")));

  const Baked& lamp = pictures.at("driver/belt.lamp");
  // Two pixels at density 2 are one unit, so the radius of 10 grows to 11 on every side: 22 units,
  // or 44 pixels, across.
  EXPECT_EQ(lamp.facts.bounds, (Rect{-11, -11, 22, 22}))
      << "about its own origin, with a margin of two pixels";
  EXPECT_EQ(lamp.facts.pixelWidth, 44);
  EXPECT_FALSE(lamp.facts.isOpaque);
  // The centre is at pixel 22,22 and the radius is 20 pixels. This point is 8 and 6 pixels away
  // from the centre, a distance of 10, so it is well inside the red.
  EXPECT_THAT(pixel(lamp, 30, 28), ElementsAre(Gt(240), Lt(15), Lt(15), 255));
  EXPECT_THAT(pixel(lamp, 22, 0), ElementsAre(Gt(240), _, _, 0)) << "the colour runs on under the margin";

  const Baked& lid = pictures.at("driver/belt.lid");
  // Of the lid's 90 units only those from 10 to 50 are left. It has no data-origin, and its bounds
  // are in the coordinates of the whole sheet.
  EXPECT_EQ(lid.facts.bounds, (Rect{10, 20, 40, 8})) << "cut off by the viewBox, and without a margin";
  EXPECT_TRUE(lid.facts.isOpaque);
}

// The file marks no element as a picture, so it is one picture as a whole, named after the file;
// materials.svg gives none of its own. At a density of .25, 40 units make 10 pixels. Half opacity
// gives alpha 128 while red stays above 240; with colour multiplied by alpha it would be about 128
// too.
TEST(Art, FollowsTheMaterialsAndKeepsAlphaStraight) {
  const ScratchFolder assets;
  assets.write("art/glow.svg", svg("<rect class='paint' width='40' height='40' opacity='.5'/>",
                                   "viewBox='0 0 40 40' data-density='.25'"));
  assets.write("art/materials.svg", svg("<style>.paint { fill: red }</style>", ""));
  const auto pictures = bake(assets);
  ASSERT_THAT(pictures, ElementsAre(Key("glow")));
  EXPECT_EQ(pictures.at("glow").facts.pixelWidth, 10);
  EXPECT_THAT(pixel(pictures.at("glow"), 5, 5), ElementsAre(Gt(240), _, Lt(15), 128));

  // Same folder, same cache and an untouched glow.svg: the picture turns blue only if a change to
  // the materials alone makes it be drawn again.
  assets.write("art/materials.svg", svg("<style>.paint { fill: blue }</style>", ""));
  EXPECT_THAT(pixel(bake(assets).at("glow"), 5, 5), ElementsAre(Lt(15), _, Gt(240), 128));
}

// Play Bold's capitals stand 649 thousandths of its size (sCapHeight in its OS/2 table).
constexpr float kCapitalOfPlay = .649F;

// Heights follow the vertical scales alone. In the sign the big words are 100 * 1.5 = 150 high and
// the small line is 40 * 1.5 * .5 = 30, so the small line counts. The ornament, at 10 * 1.5 = 15,
// would be smaller still, but it is passed over.
TEST(Art, MeasuresTheCapitalsOfTheSmallestWordsAsTheyAreDrawn) {
  const ScratchFolder assets;
  const std::string style =
      "<style>text { font-family: Play; font-weight: bold } .small { font-size: 40px }</style>";
  assets.write("art/words.svg", svg(style + R"svg(
    <g id="sign" class="picture" transform="translate(0 -20) scale(.5 1.5)">
      <text font-size="100" stroke="#000" stroke-width="8">big words</text>
      <g transform="scale(1 .5)"><text class="small">ok <tspan fill="red">SO</tspan></text></g>
      <text font-size="10" data-ornament="">maker's mark</text>
    </g>
    <text id="plain" class="picture" font-size="60" y="40">PLAIN</text>
    <rect id="bare" class="picture" width="20" height="20"/>
    <defs><text id="unused" font-size="5">never drawn</text></defs>)svg",
                                    "viewBox='-200 -100 400 200'"));
  const auto pictures = bake(assets);
  // Two thirds of a font's size, less a pixel or so of ink to either side.
  const auto near = [](float size) {
    // For a size of 30 the capitals are 30 * .649 = 19.47 high, so anything between 17.97 and
    // 20.97 passes.
    return AllOf(Gt(size * kCapitalOfPlay - 1.5F), Lt(size * kCapitalOfPlay + 1.5F));
  };
  EXPECT_THAT(pictures.at("words.sign").facts.capitalHeight, near(40 * .5F * 1.5F))
      << "the smallest line, scaled by every group above it, in capitals whatever it says, and no ornament";
  EXPECT_THAT(pictures.at("words.plain").facts.capitalHeight, near(60)) << "a line that is a picture itself";
  EXPECT_EQ(pictures.at("words.bare").facts.capitalHeight, 0) << "no words";
}

// Two folders mean two caches, so the second picture is really drawn again and not just read back,
// and the folder's path cannot find its way into the bytes.
TEST(Art, GivesTheSameBytesEveryTime) {
  const ScratchFolder first;
  const ScratchFolder second;
  first.write("art/belt.svg", svg(kSheet));
  second.write("art/belt.svg", svg(kSheet));
  EXPECT_EQ(bake(first).at("belt.lamp").bytes, bake(second).at("belt.lamp").bytes);
}

TEST(Art, RefusesABadFileAndSaysWhere) {
  const std::string dot = "<circle id='dot' class='picture' r='5' ";
  const std::pair<std::string, const char*> cases[] = {
      {svg("\n<g></circle>"), "bad.svg:2"},
      {"", "bad.svg"},
      {"<html/>", "not an SVG"},
      {svg(""), "bad: the picture is empty"},
      {svg(dot + "cx='900'/>"), "bad.dot: the picture is empty"},
      {svg(dot + "/>" + dot + "/>"), "bad.dot: given twice"},
      {svg(dot + "/>", ""), "viewBox"},
      {svg(dot + "data-origin='4'/>"), "data-origin"},
      {svg(dot + "data-density='0'/>"), "data-density"},
      {svg("<circle class='picture' r='5'/>"), "needs an id"},
  };
  // A fresh folder for each case keeps the file and the cache of one case out of the next.
  for (const auto& [text, why] : cases) {
    const ScratchFolder assets;
    assets.write("art/bad.svg", text);
    EXPECT_THAT([&] { bake(assets); }, ThrowsMessage<BakeError>(AllOf(HasSubstr("bad.svg"), HasSubstr(why))))
        << text;
  }
}

}  // namespace
}  // namespace beltsim
