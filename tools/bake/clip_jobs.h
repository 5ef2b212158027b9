#pragma once

#include <filesystem>
#include <vector>

#include "bake/job.h"

namespace beltsim {

// A job for each file of clip tables under <assets>/clips, named by its path there without ".clips".
std::vector<Job> clipJobs(const std::filesystem::path& assets);

}  // namespace beltsim
