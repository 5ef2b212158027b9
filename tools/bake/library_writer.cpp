#include "bake/library_writer.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "bake/files.h"
#include "bake/runner.h"
#include "runtime/library.h"

namespace beltsim {
namespace {

namespace fs = std::filesystem;

// The folders where people can look at the assets of a kind.
struct LookedAt {
  AssetKind kind;
  const char* folder;
  const char* extension;
};
constexpr LookedAt kSounds{AssetKind::kSound, "sounds", ".opus"};
constexpr LookedAt kArt{AssetKind::kPicture, "art", ".webp"};

// What updateFile writes first, and a killed bake leaves behind.
constexpr const char* kDraft = ".part";

Pack packOf(std::span<const Job> jobs, std::span<const Baked> results) {
  Pack pack;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const std::string& name = jobs[i].name;
    const auto& [bytes, facts] = results[i];
    switch (jobs[i].kind) {
      case AssetKind::kSound:
        pack.sounds.push_back({name, bytes, facts.samples});
        break;
      case AssetKind::kPicture:
        pack.pictures.push_back({name, bytes, facts.bounds, facts.pixelWidth, facts.pixelHeight,
                                 facts.isOpaque, facts.capitalHeight});
        break;
      case AssetKind::kClipSheet:
        pack.sheets.push_back({name, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}});
        break;
    }
  }
  std::ranges::sort(pack.sounds, {}, &SoundAsset::key);
  std::ranges::sort(pack.pictures, {}, &Picture::name);
  std::ranges::sort(pack.sheets, {}, &ClipSheet::name);
  return pack;
}

// Makes a folder hold one file for each asset, and no other.
void mirror(const fs::path& library, const LookedAt& kind, const auto& assets, auto name, auto bytes) {
  const fs::path folder = library / kind.folder;
  std::set<fs::path> wanted;
  for (const auto& asset : assets) {
    const fs::path file = folder / (std::string(asset.*name) + kind.extension);
    updateFile(file, asset.*bytes);
    wanted.insert(file);
  }
  for (const char* leftOver : {kind.extension, kDraft}) {
    for (const fs::path& file : filesUnder(folder, leftOver)) {
      if (!wanted.contains(file)) fs::remove(file);
    }
  }
}

// Reads the clip tables as the program will, so that a mistake in them stops the build.
void checkClips(const Pack& pack) {
  std::string problems;
  for (const std::string& line : Library(pack).danglingPlacements()) problems += line + "\n";
  if (!problems.empty()) throw BakeError(problems);
}

}  // namespace

void writeLibrary(const fs::path& folder, std::span<const Job> jobs, std::span<const Baked> results) {
  const Pack pack = packOf(jobs, results);
  checkClips(pack);
  mirror(folder, kSounds, pack.sounds, &SoundAsset::key, &SoundAsset::opus);
  mirror(folder, kArt, pack.pictures, &Picture::name, &Picture::webp);
  // A bake that was killed while it wrote the pack left its draft beside it.
  std::error_code unknown;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, unknown)) {
    if (entry.is_regular_file(unknown) && entry.path().extension() == kDraft) fs::remove(entry.path());
  }
  // Last, since the build takes the pack as the sign that the bake is done.
  updateFile(folder / "library.pack", pack.write());
}

void refuseUnwritableLibrary(const fs::path& folder, std::span<const Job> jobs) {
  std::set<fs::path> folders = {folder, folder / kSounds.folder, folder / kArt.folder};
  for (const Job& job : jobs) {
    for (const LookedAt& kind : {kSounds, kArt}) {
      if (job.kind == kind.kind) {
        folders.insert((folder / kind.folder / (job.name + kind.extension)).parent_path());
      }
    }
  }
  // A folder comes before those in it, so that a library that cannot be written is named, and not the first
  // folder in it.
  for (const fs::path& each : folders) refuseUnwritableFolder(each);
}

void bakeLibrary(const fs::path& folder, std::span<const Job> jobs, const BakeCache& cache, unsigned threads,
                 std::ostream& progress) {
  refuseUnwritableLibrary(folder, jobs);
  writeLibrary(folder, jobs, runJobs(jobs, cache, threads, progress));
}

}  // namespace beltsim
