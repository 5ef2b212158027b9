#pragma once

#include <filesystem>
#include <vector>

#include "bake/job.h"

namespace beltsim {

// The jobs for every card of the catalogue, from <assets>/cards: its face, named as the card is, its
// "logo_" and its "backside_"; and for the empty face and logo.
std::vector<Job> cardJobs(const std::filesystem::path& assets);

}  // namespace beltsim
