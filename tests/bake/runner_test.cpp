#include "bake/runner.h"

#include <gmock/gmock.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "bake/files.h"
#include "bake/library_writer.h"
#include "bake/scratch_folder.h"

namespace beltsim {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class BakeRun : public testing::Test {
 protected:
  // Its bytes are its recipe.
  Job job(AssetKind kind, const std::string& name, const std::string& recipe) {
    const AssetFacts facts =
        kind == AssetKind::kSound
            ? AssetFacts{.samples = 480}
            : AssetFacts{
                  .bounds = {-12.5, 3, 40, 22.25}, .pixelWidth = 80, .pixelHeight = 45, .isOpaque = true};
    return {kind, name, name + ".txt", recipe, [this, recipe, facts] {
              ++made_;
              if (recipe == "bad") throw std::runtime_error("no such instrument");
              return Baked{{recipe.begin(), recipe.end()}, facts};
            }};
  }
  Job sound(const std::string& name, const std::string& recipe) {
    return job(AssetKind::kSound, name, recipe);
  }
  Job picture(const std::string& name, const std::string& recipe) {
    return job(AssetKind::kPicture, name, recipe);
  }
  Job table(const std::string& name) { return job(AssetKind::kClipSheet, name, "# the clips of " + name); }

  // Returns how many of the jobs had to be made, and keeps what the bake said in `progress_`.
  int bake(const std::vector<Job>& jobs, const std::string& soundCode = "1") {
    made_ = 0;
    std::ostringstream progress;
    const BakeCache cache(cache_, {{AssetKind::kSound, soundCode}, {AssetKind::kPicture, "art"}});
    writeLibrary(library_, jobs, runJobs(jobs, cache, 2, progress));
    progress_ = progress.str();
    return made_;
  }

  ScratchFolder folder_;
  const fs::path cache_ = folder_.path() / "cache";
  const fs::path library_ = folder_.path() / "library";
  const fs::path pack_ = library_ / "library.pack";
  std::atomic<int> made_ = 0;
  std::string progress_;
};

TEST_F(BakeRun, MakesOnlyWhatHasANewRecipeOrNewCode) {
  EXPECT_EQ(bake({sound("a", "one"), sound("b", "two"), picture("a", "three")}), 3);
  EXPECT_EQ(bake({sound("a", "one"), sound("b", "two"), picture("a", "three")}), 0);
  EXPECT_EQ(bake({sound("a", "one"), sound("b", "TWO"), picture("a", "three")}), 1);
  EXPECT_EQ(readFile(library_ / "sounds/b.opus"), "TWO");
  EXPECT_EQ(bake({sound("a", "one"), sound("b", "TWO"), picture("a", "three")}, "2"), 2);
}

TEST_F(BakeRun, LeavesUnchangedFilesAloneAndRemovesStaleOnes) {
  bake({sound("a", "one"), picture("belt/lid", "two")});
  const auto longAgo = fs::last_write_time(pack_) - std::chrono::hours(1);
  fs::last_write_time(pack_, longAgo);
  fs::last_write_time(library_ / "sounds/a.opus", longAgo);

  bake({picture("belt/lid", "two"), sound("a", "one")});
  EXPECT_EQ(fs::last_write_time(pack_), longAgo);

  bake({sound("a", "one")});
  EXPECT_NE(fs::last_write_time(pack_), longAgo);
  EXPECT_EQ(fs::last_write_time(library_ / "sounds/a.opus"), longAgo);
  EXPECT_FALSE(fs::exists(library_ / "art/belt/lid.webp"));
}

TEST_F(BakeRun, DoesNotTrustACacheEntryThatWasCutShortOrChanged) {
  // Each kind keeps its own facts beside the bytes: a sound its length, a picture its place, size and
  // whether it is opaque. Any byte of an entry, changed, makes it be made again, and the library stays.
  for (const Job& made : {sound("a", "a long recording"), picture("a", "a small picture")}) {
    SCOPED_TRACE(made.name + " " + made.recipe);
    fs::remove_all(cache_);
    bake({made});
    const std::string whole = readFile(pack_);
    const fs::path entry = fs::directory_iterator(cache_)->path();
    const std::string kept = readFile(entry);

    for (std::size_t at = 0; at < kept.size(); ++at) {
      std::string changed = kept;
      changed[at] ^= 1;
      std::ofstream(entry, std::ios::binary) << changed;
      EXPECT_EQ(bake({made}), 1) << "byte " << at << " of " << kept.size();
      EXPECT_EQ(readFile(pack_), whole) << "byte " << at;
    }

    for (const std::uintmax_t size : {fs::file_size(entry) - 1, std::uintmax_t{0}}) {
      fs::resize_file(entry, size);
      EXPECT_EQ(bake({made}), 1);
      EXPECT_EQ(readFile(pack_), whole);
    }
  }
}

TEST_F(BakeRun, NamesEveryRefusedAssetAndLeavesTheLibraryAsItWas) {
  bake({sound("a", "old")});
  const std::string before = readFile(pack_);

  const std::vector jobs = {sound("a", "new"), sound("b", "bad"), sound("c", "")};
  const auto refusal =
      ThrowsMessage<BakeError>(AllOf(HasSubstr("b.txt: b: no such instrument"), HasSubstr("c.txt: c: ")));
  EXPECT_THAT([&] { bake(jobs); }, refusal);
  EXPECT_THAT([&] { bake(jobs); }, refusal) << "a failure must not be cached as a result";
  EXPECT_THAT(([&] {
                bake({sound("a", "new"), sound("a", "newer")});
              }),
              ThrowsMessage<BakeError>(HasSubstr("a.txt: a: given twice")));

  EXPECT_EQ(readFile(pack_), before);
  EXPECT_EQ(readFile(library_ / "sounds/a.opus"), "old");
  EXPECT_EQ(bake({sound("a", "new")}), 0) << "the good work of a refused bake is kept";
}

TEST_F(BakeRun, RefusesACacheThatCannotBeWrittenBeforeMakingAnything) {
  std::ofstream(cache_) << "a file, not a folder";
  EXPECT_THAT(
      [&] {
        bake({sound("a", "one"), picture("b", "two")});
      },
      ThrowsMessage<BakeError>(HasSubstr(cache_.string() + ": cannot be written: Not a directory")));
  EXPECT_EQ(made_, 0);
}

// The clip tables are made every time and are not kept, so they are said apart from the assets, whose count
// says what has changed; the progress counts the assets alone.
TEST_F(BakeRun, SaysTheClipTablesApartFromTheAssetsToMake) {
  std::vector<Job> jobs = {table("shell"), table("driver")};
  for (int index = 0; index < 100; ++index) jobs.push_back(sound(std::to_string(index), "recipe"));
  const auto linesOf = [](const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  };

  bake(jobs);
  EXPECT_THAT(linesOf(progress_), ElementsAre("bake: 100 assets, 100 to make, and the 2 clip tables",
                                              "bake: 50 of 100", "bake: 100 of 100"));
  bake(jobs);
  EXPECT_THAT(linesOf(progress_), ElementsAre("bake: 100 assets, 0 to make, and the 2 clip tables"));
  jobs.back() = sound("99", "another recipe");
  bake(jobs);
  EXPECT_THAT(linesOf(progress_), ElementsAre("bake: 100 assets, 1 to make, and the 2 clip tables"));
}

TEST(BakeThreads, FollowTheBuildsParallelLevelOrUseEveryCore) {
  const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
  const std::pair<const char*, unsigned> cases[] = {
      {"3", 3}, {"1", 1}, {nullptr, cores}, {"", cores}, {"0", cores}, {"many", cores}, {"-2", cores}};
  for (const auto& [level, threads] : cases) {
    EXPECT_EQ(threadsFor(level), threads) << (level != nullptr ? level : "unset");
  }
}

TEST_F(BakeRun, MakesOnOnlyAsManyThreadsAsItIsGiven) {
  std::mutex mutex;
  std::set<std::thread::id> workers;
  constexpr int kJobs = 64;
  std::vector<Job> jobs;
  jobs.reserve(kJobs);
  for (int index = 0; index < kJobs; ++index) {
    jobs.push_back({AssetKind::kSound, std::to_string(index), "", std::to_string(index), [&] {
                      const std::scoped_lock lock(mutex);
                      workers.insert(std::this_thread::get_id());
                      return Baked{{1}};
                    }});
  }
  std::ostringstream progress;
  runJobs(jobs, BakeCache(cache_, {}), 1, progress);
  EXPECT_EQ(workers.size(), 1);
}

}  // namespace
}  // namespace beltsim
