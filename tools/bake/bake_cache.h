#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "bake/job.h"

namespace beltsim {

// Keeps what has been baked, in files named by a hash of all that went into them. An entry is never
// changed once written, so any number of threads and checkouts can share the folder.
class BakeCache {
 public:
  // `codeHashes` tells one version of the code that makes a kind from the next. A kind without a hash is
  // made anew every time. Makes the folder, and throws BakeError with the reason when it cannot make it or
  // write in it.
  BakeCache(std::filesystem::path folder, std::map<AssetKind, std::string> codeHashes);

  std::optional<Baked> find(const Job& job) const;
  void keep(const Job& job, const Baked& baked) const;

 private:
  std::filesystem::path entryFor(const Job& job) const;

  std::filesystem::path folder_;
  std::map<AssetKind, std::string> codeHashes_;
};

}  // namespace beltsim
