/*
 * Walks the SVG files under the art folder and turns each into picture jobs: one of the whole
 * drawing when it has no layers, otherwise one for each layer. The materials are read once, before
 * the walk, and worked into the text that each job gets.
 */
#include "bake/art_jobs.h"

#include "bake/files.h"
#include "bake/svg_file.h"

namespace beltsim {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kArtFolder = "art";
constexpr std::string_view kMaterials = "materials.svg";

std::string materialsOf(const fs::path& assets) {
  const fs::path file = assets / kArtFolder / kMaterials;
  return fs::exists(file) ? SvgFile(file).content() : "";
}

}  // namespace

std::vector<Job> artJobs(const fs::path& assets) {
  const fs::path folder = assets / kArtFolder;
  const std::string materials = materialsOf(assets);
  std::vector<Job> jobs;
  for (const fs::path& file : filesUnder(folder, ".svg")) {
    // The paths compare equal because filesUnder builds its results from this same folder; the
    // materials file would otherwise become a picture itself.
    if (file == folder / kMaterials) continue;
    const SvgFile svg(file);
    const std::string name = assetName(file, folder);
    const std::string text = svg.textWith(materials);
    if (svg.layers().empty()) jobs.push_back(pictureJob(name, file.string(), {text}, svg.whole()));
    for (const Shot& layer : svg.layers()) {
      jobs.push_back(pictureJob(name + "." + layer.layerId, file.string(), {text}, layer));
    }
  }
  return jobs;
}

void previewArt(const fs::path& assets, const fs::path& svg, const fs::path& png) {
  const SvgFile file(svg);
  writePng(file.textWith(materialsOf(assets)), file.whole(), png);
}

}  // namespace beltsim
