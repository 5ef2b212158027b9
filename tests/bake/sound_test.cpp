/*
 * Follows the sound bake from table text to finished recordings. Most tests write a table beside
 * the shared materials in a scratch folder, turn both into jobs with jobsOf, and then compare
 * recipes, run make or expect an error; the others call the book, the arranger, the recorder or
 * the codec directly. kEveryKind holds one line for each of seven kinds, and its order matters to
 * the tests that go by index. The last test reads the linked pack instead of baking anything.
 */
#include <gmock/gmock.h>

#include <future>
#include <map>
#include <set>
#include <sstream>

#include "bake/named_sounds.h"
#include "bake/scratch_folder.h"
#include "bake/sound/arranger.h"
#include "bake/sound/diction.h"
#include "bake/sound/lines.h"
#include "bake/sound/meter.h"
#include "bake/sound/opus.h"
#include "bake/sound/pronunciation.h"
#include "bake/sound/recording.h"
#include "bake/sound/sound_book.h"
#include "bake/sound_jobs.h"
#include "runtime/pack.h"
#include "support/checked.h"

namespace beltsim::studio {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::ThrowsMessage;

// The read line is why the Blank in a key such as antBlankNameSound comes out as wild card, while
// the ant before it stays a name marked with @.
const std::string kMaterials = R"(
voice herald speaker=rms layers=-12:0.3 echo=0.2
voice child speaker=slt pitch=260
instrument horn 57
instrument kit 1
drum kick 36
read blank "wild card"
effect click
  noise 0.15 3000>800
style march sting=click charge=click impact=click
  lead horn
  harmony horn x-..x-..
  bass horn 1-..5-..
  sparkle horn
  kit kit
  drum kick x...x...
)";

// The jobs of a table called toy.sounds.
std::vector<Job> jobsOf(const std::string& table, const std::set<std::string>& keys = {}) {
  // The folder is gone once this function returns, and the tests call make later, so soundJobs has
  // to take all it needs from the tables before it returns.
  const ScratchFolder assets;
  assets.write("sounds/materials.sounds", kMaterials);
  assets.write("sounds/toy.sounds", table);
  return soundJobs(assets.path(), keys);
}

// The use line supplies voice and style where a line gives none; c overrides the herald with
// child. A line added at the end gets no length check until EveryKindKeepsItsLengthAndLevel has a
// row for it.
const std::string kEveryKind = R"(use voice=herald style=march
a mechanism click
b call "@troultdil!"
c chat "Hello there, who are you?" voice=child
d cheer "Off we go!" tune=1-3-5-8-
e fanfare "This line is far too long, and it would never fit into a fanfare, unless the speaker hurried!"
f finish "Now!"
g loop click heat=3
)";

TEST(Sound, ABadTableIsRefusedWithItsPlaceAndTheName) {
  const std::pair<std::string, std::string> cases[] = {
      {"a chat \"Hi\" voice=ghost", "toy.sounds:1: unknown voice ghost"},
      {"voice v speaker=bob", "toy.sounds:1: unknown speaker bob"},
      {"style s sting=click charge=click impact=click\n  lead kazoo",
       "toy.sounds:2: unknown instrument kazoo"},
      {"a mechanism clack", "toy.sounds:1: unknown effect clack"},
      {"aX mechanism click\n\na* mechanism click\n  X", "toy.sounds:4: key aX is given twice"},
      {"a mechanism click levle=3", "toy.sounds:1: unknown option levle"},
      {"a loop style=march heat=hot", "toy.sounds:1: hot is not a number from 1 to 3"},
      {"a loop style=march tune=1-3", "toy.sounds:1: 1-3 is not whole half bars"},
      {"a call style=march", "toy.sounds:1: a needs a spoken line"},
      {"*OtherSound mechanism click", "no table has a rule for the key antNameSound"},
  };
  for (const auto& [table, complaint] : cases) {
    // The key is asked for in each case, but the earlier tables fail on their own errors first.
    // Only the last table is sound in itself and lacks a rule that fits the key.
    EXPECT_THAT([&] { jobsOf(table, {"antNameSound"}); },
                ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
  }
}

TEST(Sound, ASilentOrClippedResultIsRefused) {
  const std::pair<std::string, std::string> cases[] = {
      {"a mechanism", "silent"},
      {"a cheer \"!\" voice=herald style=march", "silent"},
      {"a mechanism click level=14", "clipped"},
  };
  for (const auto& [table, complaint] : cases) {
    // The matcher calls make itself, so the table has to be accepted first: an error thrown by
    // jobsOf would escape the matcher.
    EXPECT_THAT(firstOf(jobsOf(table)).make, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)))
        << table;
  }
}

TEST(Sound, TheClosestRuleGivesAKeyItsLine) {
  // An exact key beats both patterns, and the longer pattern beats the shorter. In beltaNameSound,
  // belt* would be left with a lower-case a, and the key goes to the plain pattern with the whole
  // of belta as its name.
  const SoundTable table{"toy.sounds", kMaterials + R"(
use voice=herald
*NameSound      chat "plain *"
belt*NameSound  chat "belt *"
beltOwlNameSound chat "hoot"
gun*Sound       chat "gun *"
  Ant
)"};
  const SoundBook book({&table, 1});
  std::map<std::string, std::string> lines;
  // gunAntSound is not among the keys asked for. It comes from the Ant listed under gun*Sound, so
  // a pattern yields its own words as well as the keys requested.
  for (const Recipe& recipe :
       book.recipes({"antBlankNameSound", "beltAntNameSound", "beltaNameSound", "beltOwlNameSound"})) {
    lines[recipe.key] = recipe.line;
  }
  EXPECT_EQ(lines, (std::map<std::string, std::string>{{"antBlankNameSound", "plain @ant wild card"},
                                                       {"beltAntNameSound", "belt @ant"},
                                                       {"beltaNameSound", "plain @belta"},
                                                       {"beltOwlNameSound", "hoot"},
                                                       {"gunAntSound", "gun @ant"}}));
}

// A pattern's key gets the name it stands for, and what has no voice or line leaves those fields empty.
TEST(Sound, TheLinesListEveryKeyWithItsKindVoiceAndWords) {
  // writeLines is handed the folder that holds the tables, so they lie at its top and not under
  // sounds/ as in jobsOf.
  const ScratchFolder assets;
  assets.write("materials.sounds", kMaterials);
  assets.write("toy.sounds", kEveryKind + "*NameSound call \"*!\" voice=child\n");
  std::ostringstream out;
  writeLines(assets.path(), {"antBlankNameSound"}, out);
  // Rows are sorted by key, not by place in the table: antBlankNameSound comes from the last line
  // but stands between a and b.
  EXPECT_EQ(
      out.str(),
      "a\tmechanism\t\t\n"
      "antBlankNameSound\tcall\tchild\t@ant wild card!\n"
      "b\tcall\therald\t@troultdil!\n"
      "c\tchat\tchild\tHello there, who are you?\n"
      "d\tcheer\therald\tOff we go!\n"
      "e\tfanfare\therald\tThis line is far too long, and it would never fit into a fanfare, unless the "
      "speaker hurried!\n"
      "f\tfinish\therald\tNow!\n"
      "g\tloop\t\t\n");
}

TEST(Sound, AnEditRemakesTheSoundsThatHearItAndNoOthers) {
  const auto recipesWith = [](const std::string& pitch) {
    // The voice line makes no job, so a is job 0 and b is job 1. Only a speaks with v, so a new
    // pitch must change its recipe and leave that of b alone.
    const auto jobs =
        jobsOf("voice v speaker=awb pitch=" + pitch + "\na chat \"Hi\" voice=v\nb mechanism click");
    return std::pair(itemOf(jobs, 0).recipe, itemOf(jobs, 1).recipe);
  };
  EXPECT_NE(recipesWith("100").first, recipesWith("101").first);
  EXPECT_EQ(recipesWith("100").second, recipesWith("101").second);
}

TEST(Sound, AnInventedNameIsSpokenAsOneWord) {
  // Each x becomes k s, and the digit after a vowel is its stress, here on the second of three.
  EXPECT_EQ(phonesOf("sloxvokix"), "s l ao0 k s v ao1 k ih0 k s");

  // No English word begins like this, so Flite by itself would spell it out.
  const std::vector<SpeechFrame> frames = dictionOf("@vlplomzdrik", Speaker::kRms);
  // Counts the steps from a consonant frame to a vowel frame, so a vowel that lasts many frames
  // counts once. The o and the i give 2; a word spelled out letter by letter would give more.
  int syllables = 0;
  for (std::size_t i = 1; i < frames.size(); ++i) {
    if (frames[i].isVowel && !frames[i - 1].isVowel) ++syllables;
  }
  EXPECT_EQ(syllables, 2);
}

TEST(Sound, TheBytesDoNotDependOnTheOrderOrTheThread) {
  const std::vector<Job> jobs = jobsOf(kEveryKind);
  std::vector<Baked> inTurn;
  inTurn.reserve(jobs.size());
  for (const Job& job : jobs) inTurn.push_back(job.make());
  std::vector<std::future<Baked>> atOnce(jobs.size());
  // Starts the jobs from last to first, each on a thread of its own, so state shared between jobs
  // would show up as different bytes. The get below also passes on an exception from make.
  for (std::size_t i = jobs.size(); i-- > 0;) atOnce[i] = std::async(std::launch::async, jobs[i].make);
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    EXPECT_TRUE(atOnce[i].get().bytes == inTurn[i].bytes) << jobs[i].name;
  }
}

TEST(Sound, EveryKindKeepsItsLengthAndLevel) {
  struct Limits {
    double shortest, longest, loudness;
  };
  // One row for each line of kEveryKind, a to g: shortest and longest in seconds, then loudness.
  // The loop, in the last row, is expected 6 lower than the rest. There must be at least as many
  // jobs as rows.
  const Limits limits[] = {{0.1, 0.8, -18}, {0.6, 2, -18}, {1, 3, -18}, {1, 3.6, -18},
                           {2.5, 6, -18},   {2, 5, -18},   {2, 5, -24}};
  const std::vector<Job> jobs = jobsOf(kEveryKind);
  for (std::size_t i = 0; i < std::size(limits); ++i) {
    SCOPED_TRACE(jobs[i].name);
    const Baked baked = jobs[i].make();
    const Signal signal = decodeOpus(baked.bytes);
    EXPECT_EQ(signal.size(), baked.facts.samples);
    EXPECT_THAT(secondsIn(signal), AllOf(Ge(limits[i].shortest), Le(limits[i].longest)));
    EXPECT_NEAR(loudnessOf(signal), limits[i].loudness, 2);
    // The first 20 ms must already be audible, so a recording that opens with silence fails.
    EXPECT_GT(peakOf({signal.begin(), signal.begin() + samplesIn(0.02)}), 0.01);
  }
}

// How far mastering and the codec lifted each 10 ms of a sound above its arrangement, in dB.
std::vector<double> gainsByTenMilliseconds(const Signal& arranged, const Signal& baked) {
  const std::size_t width = samplesIn(0.01);
  const auto decibels = [width](const Signal& signal, std::size_t from) {
    // The tiny start value keeps the logarithm finite for a silent window. Where both signals are
    // silent, the two levels cancel out to a gain of 0.
    double sum = 1e-20;
    for (std::size_t i = from; i < from + width; ++i) sum += signal[i] * signal[i];
    return 10 * std::log10(sum / static_cast<double>(width));
  };
  std::vector<double> gains;
  // Stops at the last full window of the shorter signal, so neither is read past its end. A window
  // baked at twice the arranged amplitude gives a gain of about 6 dB.
  for (std::size_t from = 0; from + width <= std::min(arranged.size(), baked.size()); from += width) {
    gains.push_back(decibels(baked, from) - decibels(arranged, from));
  }
  return gains;
}

// Mastering may tame the rare peak, but the first beat of a sound that speaks keeps the level that it
// has against the rest: it is not held down, and the level does not step up after it.
TEST(Sound, ASpokenSoundOpensAsItWasArranged) {
  const SoundTable table{"toy.sounds", kMaterials + kEveryKind};
  const SoundBook book({&table, 1});
  Band band(BELTSIM_SOUND_FONT);
  for (const Recipe& recipe : book.recipes({})) {
    // Skips a and g, which have no words.
    if (recipe.line.empty()) continue;
    SCOPED_TRACE(recipe.key);
    const Signal arranged = arrange(recipe, band);
    // Both signals are compared at the same offsets, so a shift between them would also show up as
    // a change of gain.
    const std::vector<double> gains = gainsByTenMilliseconds(arranged, decodeOpus(record(recipe, band).opus));
    // Sorting works on a copy because the loop below needs the first six windows, 0 to 60 ms, in
    // their order in time. The median stands for the usual gain, since a few tamed peaks hardly
    // move it.
    std::vector<double> sorted = gains;
    std::ranges::nth_element(sorted, sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2));
    const double usual = sorted[sorted.size() / 2];
    for (std::size_t tens = 0; tens < 6; ++tens) {
      EXPECT_NEAR(gains[tens], usual, 1) << "from " << tens * 10 << " ms";
    }
  }
}

TEST(Sound, ALoopsTailWrapsRoundAndTheCodecLeavesNoSeam) {
  Signal ringing{1, 2, 3, 4, 5};
  // Three samples remain, and the 4 and 5 beyond them are added to the start: 1+4, 2+5, 3.
  wrapRound(ringing, 3);
  EXPECT_EQ(ringing, (Signal{5, 7, 3}));

  // A steady tone that is at its crest at the seam hides nothing there.
  Signal tone(50'100);
  // The 50,100 samples hold 501 whole periods of 100, so the tone runs on smoothly from its end to
  // its start. The first sample is 0.3 and the last about 0.2994, which leaves most of the 0.01
  // allowed below to the codec.
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3 * std::cos(kTurn * i / 100);
  const Signal decoded = decodeOpus(encodeOpus(tone, true));
  // Has to stop the test here, since front and back must not be read from an empty signal.
  ASSERT_EQ(decoded.size(), tone.size());
  EXPECT_NEAR(decoded.front(), decoded.back(), 0.01);
}

TEST(Sound, TheLibraryHoldsADifferentRecordingForEveryKey) {
  const Pack pack = Pack::read(linkedPackBytes());
  std::set<std::string> missing = registryKeys();
  // Counted before the loop erases keys. A change in the number of registered keys has to be
  // repeated here.
  EXPECT_EQ(missing.size(), 2016);
  std::set<std::vector<std::uint8_t>> different;
  for (const SoundAsset& sound : pack.sounds) {
    missing.erase(std::string(sound.key));
    // Identical recordings fall together in the set, so its size equals the number of sounds only
    // if no two have the same bytes.
    different.emplace(sound.opus.begin(), sound.opus.end());
  }
  EXPECT_THAT(missing, testing::IsEmpty());
  EXPECT_EQ(different.size(), pack.sounds.size());
}

}  // namespace
}  // namespace beltsim::studio
