#include "bake/runner.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "bake/child_process.h"
#include "bake/files.h"
#include "bake/library_writer.h"
#include "bake/scratch_folder.h"
#include "runtime/pack.h"

namespace beltsim {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

std::vector<fs::path> draftsIn(const fs::path& folder) {
  std::vector<fs::path> drafts;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".part") drafts.push_back(entry.path());
  }
  return drafts;
}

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
    bakeLibrary(library_, jobs, cache, 2, progress);
    progress_ = progress.str();
    return made_;
  }

  // How many jobs a bake made, and what it said if it was refused.
  std::string outcomeOf(const std::vector<Job>& jobs) {
    try {
      return "made " + std::to_string(bake(jobs));
    } catch (const BakeError& error) {
      return "made " + std::to_string(made_) + ": " + error.what();
    }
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

// Every folder that the bake writes is tried before anything is made, and one that cannot be written is
// refused in one line, with the system's reason: the cache, the library and each folder in it, whether or not
// it holds anything yet. Root writes past the permissions, so a read-only mount is what stops everyone.
TEST_F(BakeRun, RefusesAFolderThatItCannotWriteBeforeMakingAnything) {
  const std::vector jobs = {sound("a", "one"), picture("belt/lid", "two"), picture("belt/strap", "three")};
  for (const fs::path& taken : {cache_, library_}) {
    std::ofstream(taken) << "a file, not a folder";
    EXPECT_EQ(outcomeOf(jobs), "made 0: " + taken.string() + ": cannot be written: Not a directory");
    fs::remove(taken);
  }
  for (const fs::path& mounted : {cache_, library_, library_ / "sounds", library_ / "art/belt"}) {
    SCOPED_TRACE(mounted.string());
    fs::remove_all(cache_);
    fs::remove_all(library_);
    fs::create_directories(mounted);
    const ChildEnd end = inChild([&] {
      seeReadOnly({mounted});
      return outcomeOf(jobs);
    });
    if (end.unarranged) GTEST_SKIP() << "no read-only folder can be arranged here: " << end.said;
    EXPECT_EQ(end.said, "made 0: " + mounted.string() + ": cannot be written: Read-only file system");
  }
}

// A bake that is killed while it writes the pack leaves a draft of it, which the next bake removes. Here the
// limit on the size of a file kills it, once the cache and the sounds are written.
TEST_F(BakeRun, RemovesTheDraftsThatAKilledBakeLeft) {
  const std::vector jobs = {sound("a", std::string(3000, 'a')), sound("b", std::string(3000, 'b'))};
  const ChildEnd end = inChild([&] {
    const rlimit small{4096, 4096};
    const rlimit none{0, 0};
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0 || ::setrlimit(RLIMIT_CORE, &none) != 0) {
      throw Unarranged("no limit on the size of a file");
    }
    bake(jobs);
    return std::string("not killed");
  });
  if (end.unarranged) GTEST_SKIP() << end.said;
  ASSERT_EQ(end.signal, SIGXFSZ) << end.said;
  const std::vector<fs::path> left = draftsIn(library_);
  ASSERT_EQ(left.size(), 1);
  EXPECT_EQ(left[0].parent_path(), library_);
  EXPECT_THAT(left[0].filename().string(), testing::StartsWith("library.pack."));

  EXPECT_EQ(bake(jobs), 0);
  EXPECT_THAT(draftsIn(library_), IsEmpty());
  const std::string pack = readFile(pack_);
  EXPECT_EQ(Pack::read({reinterpret_cast<const std::uint8_t*>(pack.data()), pack.size()}).sounds.size(), 2);
}

// Whatever keeps an entry from being read, it is made again, and the bake goes on. Root reads past the
// permissions, so the child that reads a file that nobody may read gives up that right.
TEST_F(BakeRun, MakesAgainACacheEntryThatCannotBeRead) {
  const Job made = picture("a", "a small picture");
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
    bool keepsToPermissions = false;
  };
  const Case cases[] = {
      {"a folder in its place",
       [](const fs::path& entry) {
         fs::remove(entry);
         fs::create_directories(entry / "inside");
       }},
      {"a link to itself",
       [](const fs::path& entry) {
         fs::remove(entry);
         fs::create_symlink(entry.filename(), entry);
       }},
      {"a file that nobody may read", [](const fs::path& entry) { fs::permissions(entry, fs::perms::none); },
       true},
  };
  for (const Case& tried : cases) {
    SCOPED_TRACE(tried.what);
    fs::remove_all(cache_);
    bake({made});
    const std::string whole = readFile(pack_);
    tried.damage(fs::directory_iterator(cache_)->path());

    if (tried.keepsToPermissions) {
      const ChildEnd end = inChild([&] {
        keepToPermissions();
        return outcomeOf({made});
      });
      if (end.unarranged) GTEST_SKIP() << end.said;
      EXPECT_EQ(end.said, "made 1");
    } else {
      EXPECT_EQ(outcomeOf({made}), "made 1");
    }
    EXPECT_EQ(readFile(pack_), whole);
    EXPECT_EQ(outcomeOf({made}), "made 0") << "the entry made again is kept";
  }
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
