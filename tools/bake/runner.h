#pragma once

#include <ostream>
#include <span>
#include <vector>

#include "bake/bake_cache.h"
#include "bake/job.h"

namespace beltsim {

// How many jobs to do at once: as many as the build's CMAKE_BUILD_PARALLEL_LEVEL allows, given here, or one
// on each core when that is unset or not a count.
unsigned threadsFor(const char* parallelLevel);

// Does the jobs on that many threads and returns their results in the jobs' order. What the cache holds is
// not made again. Throws one BakeError that lists every refused asset; the good ones stay in the cache.
std::vector<Baked> runJobs(std::span<const Job> jobs, const BakeCache& cache, unsigned threads,
                           std::ostream& progress);

}  // namespace beltsim
