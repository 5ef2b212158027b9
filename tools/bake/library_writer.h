#pragma once

#include <filesystem>
#include <ostream>
#include <span>

#include "bake/bake_cache.h"
#include "bake/job.h"

namespace beltsim {

// Brings a folder up to date with the jobs' results: sounds/<key>.opus and art/<name>.webp for people to
// look at, and library.pack for the programs. Files that no job made are removed.
void writeLibrary(const std::filesystem::path& folder, std::span<const Job> jobs,
                  std::span<const Baked> results);

// Throws BakeError, in one line with the system's reason, when writeLibrary could not write one of the
// folders that it would write for these jobs.
void refuseUnwritableLibrary(const std::filesystem::path& folder, std::span<const Job> jobs);

// The whole bake: refuses a library folder that cannot be written before any asset is made (the cache has
// refused its own when it was opened), then makes what the cache does not hold and writes the library.
void bakeLibrary(const std::filesystem::path& folder, std::span<const Job> jobs, const BakeCache& cache,
                 unsigned threads, std::ostream& progress);

}  // namespace beltsim
