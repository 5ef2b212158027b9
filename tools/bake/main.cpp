/*
 * Runs one of three commands and turns anything thrown as a std::exception into one message on
 * standard error and exit status 1. The library command gathers the jobs, matches sound keys with
 * the places that ask for them, opens the cache and hands over to bakeLibrary. Assets and sources
 * are found by relative paths, so the working directory must be the top of the repository.
 */
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>

#include "bake/art_jobs.h"
#include "bake/cards/card_jobs.h"
#include "bake/clip_jobs.h"
#include "bake/library_writer.h"
#include "bake/named_sounds.h"
#include "bake/runner.h"
#include "bake/sound/lines.h"
#include "bake/sound_jobs.h"

namespace beltsim {
namespace {

constexpr const char* kUsage =
    "From the top of the repository:\n"
    "  beltsim-bake library OUTPUT-FOLDER CACHE-FOLDER   bakes all of assets/\n"
    "  beltsim-bake preview FILE.svg OUT.png             draws a whole art file with the materials\n"
    "  beltsim-bake lines                                each sound's key, kind, voice and spoken line\n";

constexpr const char* kAssets = "assets";
constexpr const char* kSources = "src";

// The build hashes the code that makes each kind: see CMakeLists.txt.
constexpr const char* kArtCode =
#include "art_code.hash"
    ;
constexpr const char* kSoundCode =
#include "sound_code.hash"
    ;

std::vector<Job> allJobs() {
  std::vector<Job> jobs;
  const auto add = [&](std::vector<Job> more) { std::ranges::move(more, std::back_inserter(jobs)); };
  add(clipJobs(kAssets));
  add(artJobs(kAssets));
  add(cardJobs(kAssets));
  const std::set<std::string> keys = registryKeys();
  std::vector<Job> sounds = soundJobs(kAssets, keys);
  // Has to run before the move below, which empties `sounds`. A mismatch throws here, before the
  // cache is opened.
  refuseUnmatchedSounds(sounds, keys, soundsNamedIn(kSources));
  add(std::move(sounds));
  return jobs;
}

void bakeAll(const std::filesystem::path& output, const std::filesystem::path& cacheFolder) {
  const std::vector<Job> jobs = allJobs();
  // Clip tables get no code hash, as they are made afresh on every run and not kept.
  const BakeCache cache(cacheFolder, {{AssetKind::kPicture, kArtCode}, {AssetKind::kSound, kSoundCode}});
  // The build passes its own limit on, so that the bake shares the machine as the compiler does.
  const unsigned threads = threadsFor(std::getenv("CMAKE_BUILD_PARALLEL_LEVEL"));
  bakeLibrary(output, jobs, cache, threads, std::cout);
}

void run(const std::vector<std::string>& arguments) {
  if (arguments.size() == 3 && arguments[0] == "library") return bakeAll(arguments[1], arguments[2]);
  if (arguments.size() == 1 && arguments[0] == "lines") {
    return studio::writeLines(std::filesystem::path(kAssets) / "sounds", registryKeys(), std::cout);
  }
  if (arguments.size() == 3 && arguments[0] == "preview") {
    return previewArt(kAssets, arguments[1], arguments[2]);
  }
  // Reached with no arguments, an unknown command or the wrong number of arguments for a known
  // one.
  throw BakeError(kUsage);
}

}  // namespace
}  // namespace beltsim

int main(int argc, char** argv) {
  try {
    // Leaves out the program's own name, so that arguments[0] is the command.
    beltsim::run({argv + 1, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
