#pragma once

#include <filesystem>
#include <span>

#include "bake/job.h"

namespace beltsim {

// Brings a folder up to date with the jobs' results: sounds/<key>.opus and art/<name>.webp for people to
// look at, and library.pack for the programs. Files that no job made are removed.
void writeLibrary(const std::filesystem::path& folder, std::span<const Job> jobs,
                  std::span<const Baked> results);

}  // namespace beltsim
