#pragma once

#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "bake/job.h"

namespace beltsim {

// The keys of the sounds that the catalogue asks for when it is loaded. They reach the sound jobs as their
// recipes, so that the catalogue's data are no part of the code that makes a sound.
std::set<std::string> registryKeys();

// A sound key that the code writes out whole, as in sound("tregroPushCardSound").
struct NamedSound {
  std::string key;
  std::string place;  // of the first line that names it, "file:line"
};

// The keys named in the sources of the layers that ask for sounds by name, under `sources` (src/). The
// catalogue is left out: it makes its keys from naming rules, and lists them when it is loaded.
std::vector<NamedSound> soundsNamedIn(const std::filesystem::path& sources);

// Refuses, in one BakeError that lists them all, a key that the code names but no job makes, at the place in
// the code, and a sound job whose key nothing names, at its table's row. `registryKeys` are the catalogue's.
void refuseUnmatchedSounds(std::span<const Job> jobs, const std::set<std::string>& registryKeys,
                           std::span<const NamedSound> named);

}  // namespace beltsim
