#pragma once

#include <ostream>
#include <span>
#include <vector>

#include "bake/bake_cache.h"
#include "bake/job.h"

namespace beltsim {

// Does the jobs on all cores and returns their results in the jobs' order. What the cache holds is not
// made again. Throws one BakeError that lists every refused asset; the good ones stay in the cache.
std::vector<Baked> runJobs(std::span<const Job> jobs, const BakeCache& cache, std::ostream& progress);

}  // namespace beltsim
