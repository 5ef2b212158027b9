/*
 * Makes a bake job for each recipe that the sound tables yield for the wanted keys. The tables are
 * read and checked at once, so a mistake in them throws before any job exists, while a sound is
 * recorded only when its job's make is called.
 */
#include "bake/sound_jobs.h"

#include <memory>

#include "bake/files.h"
#include "bake/sound/recording.h"
#include "bake/sound/sound_book.h"

namespace beltsim {
namespace {

std::vector<studio::SoundTable> tablesUnder(const std::filesystem::path& folder) {
  std::vector<studio::SoundTable> tables;
  for (const std::filesystem::path& file : filesUnder(folder, ".sounds")) {
    tables.push_back({file.string(), readFile(file)});
  }
  return tables;
}

}  // namespace

std::vector<Job> soundJobs(const std::filesystem::path& assets, const std::set<std::string>& keys) {
  // The book cannot be copied, so the jobs share one through a pointer, and likewise one band.
  const auto book = std::make_shared<const studio::SoundBook>(tablesUnder(assets / "sounds"));
  const auto band = std::make_shared<studio::Band>(BELTSIM_SOUND_FONT);
  std::vector<Job> jobs;
  for (const studio::Recipe& recipe : book->recipes(keys)) {
    // The recipe points into the book, so the job keeps that alive too.
    const auto make = [book, band, recipe] {
      studio::Recording recording = studio::record(recipe, *band);
      return Baked{.bytes = std::move(recording.opus), .facts = {.samples = recording.samples}};
    };
    // The key is part of the recipe text, so two keys made from the same source still have
    // different texts.
    jobs.push_back({.kind = AssetKind::kSound,
                    .name = recipe.key,
                    .source = recipe.place,
                    .recipe = recipe.key + recipe.source,
                    .make = make});
  }
  return jobs;
}

}  // namespace beltsim
