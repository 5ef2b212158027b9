/*
 * Checks both halves of the match between code and sound tables: soundsNamedIn() collects the
 * sound keys from the string literals of a source folder, and refuseUnmatchedSounds() compares
 * such a list with the jobs and a registry. The second test writes its list by hand, so each half
 * is tested alone.
 */
#include "bake/named_sounds.h"

#include <gmock/gmock.h>

#include "bake/scratch_folder.h"

namespace beltsim {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

Job soundJob(const std::string& key, const std::string& place) {
  return {.kind = AssetKind::kSound, .name = key, .source = place, .recipe = key};
}

TEST(NamedSounds, AreTheKeysThatTheCodeWritesOutWholeWithTheirFirstPlace) {
  const ScratchFolder sources;
  sources.write("driver/belt.cpp", R"(// "commentSound" counts too: a literal is a literal
  play(sound("pushSound")).thenDo([] { log("\"quotedSound\" is not a key"); });
  chain().then(sound("Sound"));
  loop("turnSoundClass", "pushSound");
)");
  sources.write("menu/menu.h", "constexpr std::string_view kPage = \"pageSound\";\n");
  // Not expected below: the end of a key is not a key.
  sources.write("catalogue/rules.cpp", "const std::string suffix = \"NameSound\";\n");
  const auto at = [&](const std::string& file, int line) {
    return (sources.path() / file).string() + ":" + std::to_string(line);
  };
  // Sorted by key and not by place, so the page's sound comes between two from the belt.
  EXPECT_THAT(soundsNamedIn(sources.path()), ElementsAre(FieldsAre("commentSound", at("driver/belt.cpp", 1)),
                                                         FieldsAre("pageSound", at("menu/menu.h", 1)),
                                                         FieldsAre("pushSound", at("driver/belt.cpp", 2)),
                                                         FieldsAre("turnSound", at("driver/belt.cpp", 4))));
}

TEST(NamedSounds, MustAllBeMadeAndBeAllThatIsMade) {
  // Only pushSound is both named and made; spinSound has no job in the first list.
  const std::vector<NamedSound> named = {{"pushSound", "src/driver/belt.cpp:12"},
                                         {"spinSound", "src/devices/riser.cpp:40"}};
  // A job whose key is in the registry needs no mention in the code.
  const std::set<std::string> registry = {"troultdil1NameSound"};
  const std::vector<Job> jobs = {
      soundJob("pushSound", "assets/sounds/belt.sounds:3"),
      soundJob("troultdil1NameSound", "assets/sounds/cards.sounds:8"),
      soundJob("straySound", "assets/sounds/belt.sounds:9"),
      {.kind = AssetKind::kPicture, .name = "belt/lid", .source = "assets/art/belt.svg"}};
  // One error has to report both faults, each with its own place, and stay silent about the sounds
  // that match and about the picture, which is no sound.
  EXPECT_THAT(
      [&] { refuseUnmatchedSounds(jobs, registry, named); },
      ThrowsMessage<BakeError>(
          AllOf(HasSubstr("src/devices/riser.cpp:40: spinSound: named here, but no table makes it"),
                HasSubstr("assets/sounds/belt.sounds:9: straySound: made here, but nothing names it"),
                Not(HasSubstr("pushSound")), Not(HasSubstr("troultdil1NameSound")), Not(HasSubstr("lid")))));

  // Drops the stray sound and adds the missing one, which settles both complaints.
  const std::vector<Job> matched = {jobs[0], jobs[1], soundJob("spinSound", "assets/sounds/riser.sounds:2"),
                                    jobs[3]};
  EXPECT_NO_THROW(refuseUnmatchedSounds(matched, registry, named));
}

}  // namespace
}  // namespace beltsim
