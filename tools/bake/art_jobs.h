#pragma once

#include <filesystem>
#include <vector>

#include "bake/job.h"

namespace beltsim {

// A job for each picture under <assets>/art. A file is one picture named by its path ("shell/backdrop"),
// or a sheet whose layers are pictures ("driver/belt.lid"). Every file can use what materials.svg defines.
std::vector<Job> artJobs(const std::filesystem::path& assets);

// Draws a whole file, with all its layers and the materials, for an artist to look at.
void previewArt(const std::filesystem::path& assets, const std::filesystem::path& svg,
                const std::filesystem::path& png);

}  // namespace beltsim
