#include "bake/library_writer.h"

#include <algorithm>
#include <set>

#include "bake/files.h"
#include "runtime/library.h"

namespace beltsim {
namespace {

namespace fs = std::filesystem;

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
void mirror(const fs::path& folder, const char* extension, const auto& assets, auto name, auto bytes) {
  std::set<fs::path> wanted;
  for (const auto& asset : assets) {
    const fs::path file = folder / (std::string(asset.*name) + extension);
    updateFile(file, asset.*bytes);
    wanted.insert(file);
  }
  for (const char* leftOver : {extension, ".part"}) {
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
  mirror(folder / "sounds", ".opus", pack.sounds, &SoundAsset::key, &SoundAsset::opus);
  mirror(folder / "art", ".webp", pack.pictures, &Picture::name, &Picture::webp);
  // Last, since the build takes the pack as the sign that the bake is done.
  updateFile(folder / "library.pack", pack.write());
}

}  // namespace beltsim
