#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bake/job.h"

namespace beltsim {

// A job for each of `keys`, which the catalogue asks for, and for each key that the tables under
// <assets>/sounds spell out.
std::vector<Job> soundJobs(const std::filesystem::path& assets, const std::set<std::string>& keys);

}  // namespace beltsim
