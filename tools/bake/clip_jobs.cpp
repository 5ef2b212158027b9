/*
 * Passes clip tables through unchanged: the text of each file is both the recipe of its job and
 * the bytes that come out.
 */
#include "bake/clip_jobs.h"

#include "bake/files.h"

namespace beltsim {

std::vector<Job> clipJobs(const std::filesystem::path& assets) {
  const std::filesystem::path folder = assets / "clips";
  std::vector<Job> jobs;
  for (const std::filesystem::path& file : filesUnder(folder, ".clips")) {
    const std::string text = readFile(file);
    jobs.push_back({.kind = AssetKind::kClipSheet,
                    .name = assetName(file, folder),
                    .source = file.string(),
                    .recipe = text,
                    .make = [text] {
                      // The job keeps its own copy of the text, as it runs after this function has
                      // returned.
                      return Baked{.bytes = {text.begin(), text.end()}};
                    }});
  }
  return jobs;
}

}  // namespace beltsim
