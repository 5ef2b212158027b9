#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bake/job.h"

namespace beltsim {

// The keys of the sounds that the catalogue asks for when it is loaded.
std::set<std::string> registryKeys();

// A job for each of `keys` and for each key that the tables under <assets>/sounds spell out.
std::vector<Job> soundJobs(const std::filesystem::path& assets, const std::set<std::string>& keys);

}  // namespace beltsim
