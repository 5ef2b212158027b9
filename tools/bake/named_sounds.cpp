/*
 * Finds which sound keys are wanted and compares them with the sound jobs in both directions.
 * Wanted keys come from loading the catalogue with a factory that only records names, and from
 * scanning the text of some source folders for string literals that look like keys. The comparison
 * gathers every mismatch before it throws, so one run shows them all.
 */
#include "bake/named_sounds.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "bake/files.h"
#include "catalogue/catalogue.h"
#include "runtime/sound_factory.h"

namespace beltsim {
namespace {

namespace fs = std::filesystem;

// Has no sounds yet, but notes which are wanted.
struct KeyRecorder : SoundFactory {
  SoundHandle commonSound(std::string_view assetName) override {
    // Relies on the name ending with the class suffix, since that many characters are cut off
    // without a look at them.
    assetName.remove_suffix(kSoundClassSuffix.size());
    keys.emplace(assetName);
    return {};
  }

  std::set<std::string> keys;
};

constexpr const char* kNamingLayers[] = {"shell", "state", "menu", "devices", "driver", "runtime"};
constexpr std::string_view kKeyEnd = "Sound";

// The string literals of one line of C++. A literal does not span lines, and an escaped quote stays inside.
std::vector<std::string_view> literalsOf(std::string_view line) {
  // The views point into the caller's line and last only as long as its text. A literal still open
  // at the end of the line is dropped.
  std::vector<std::string_view> literals;
  std::size_t start = std::string_view::npos;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] == '\\') {
      ++at;
    } else if (line[at] == '"' && start == std::string_view::npos) {
      start = at + 1;
    } else if (line[at] == '"') {
      literals.push_back(line.substr(start, at - start));
      start = std::string_view::npos;
    }
  }
  return literals;
}

// The key that a literal names, if it names one: "tregroPushCardSound", or the same with the class suffix.
std::string_view keyIn(std::string_view literal) {
  if (literal.ends_with(kSoundClassSuffix)) literal.remove_suffix(kSoundClassSuffix.size());
  // The strict comparison turns away the bare word "Sound". An empty view means that the literal
  // names no key.
  return literal.size() > kKeyEnd.size() && literal.ends_with(kKeyEnd) ? literal : std::string_view();
}

}  // namespace

std::set<std::string> registryKeys() {
  KeyRecorder recorder;
  Catalogue().load(recorder);
  return recorder.keys;
}

std::vector<NamedSound> soundsNamedIn(const fs::path& sources) {
  std::map<std::string, std::string, std::less<>> placeOf;
  for (const char* layer : kNamingLayers) {
    std::vector<fs::path> files = filesUnder(sources / layer, ".cpp");
    std::ranges::move(filesUnder(sources / layer, ".h"), std::back_inserter(files));
    // With .cpp and .h files in one sorted order, the place reported for a key does not depend on
    // how the folder was listed.
    std::ranges::sort(files);
    for (const fs::path& file : files) {
      std::ifstream text(file);
      int number = 0;
      for (std::string line; std::getline(text, line);) {
        ++number;
        for (const std::string_view literal : literalsOf(line)) {
          const std::string_view key = keyIn(literal);
          if (key.empty()) continue;
          // Keeps the first place and ignores later ones, so a key found in two layers is reported
          // in the one listed earlier in kNamingLayers.
          placeOf.try_emplace(std::string(key), file.string() + ":" + std::to_string(number));
        }
      }
    }
  }
  std::vector<NamedSound> named;
  named.reserve(placeOf.size());
  for (auto& [key, place] : placeOf) named.push_back({key, std::move(place)});
  return named;
}

void refuseUnmatchedSounds(std::span<const Job> jobs, const std::set<std::string>& registryKeys,
                           std::span<const NamedSound> named) {
  std::set<std::string_view> made;
  for (const Job& job : jobs) {
    if (job.kind == AssetKind::kSound) made.insert(job.name);
  }
  std::set<std::string_view> wanted(registryKeys.begin(), registryKeys.end());
  std::string report;
  const auto refuse = [&report](const std::string& place, const std::string& key, const std::string& why) {
    // This BakeError is built only for its text and not thrown, which gives each line of the
    // report the form of a single refusal.
    report += (report.empty() ? "" : "\n") + std::string(BakeError(place, key, why).what());
  };
  for (const NamedSound& sound : named) {
    // Registry keys and named keys both count as wanted, but only a named key without a job is
    // reported here. The set must be complete before the second loop looks for jobs that nothing
    // wants.
    wanted.insert(sound.key);
    if (!made.contains(sound.key)) refuse(sound.place, sound.key, "named here, but no table makes it");
  }
  for (const Job& job : jobs) {
    if (job.kind == AssetKind::kSound && !wanted.contains(job.name)) {
      refuse(job.source, job.name, "made here, but nothing names it");
    }
  }
  if (!report.empty()) throw BakeError(report);
}

}  // namespace beltsim
