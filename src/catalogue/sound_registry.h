#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/sound_factory.h"
#include "runtime/sound_handle.h"

namespace beltsim {

// The registry's blocks, in the order in which they are made.
enum class SoundBlock {
  kPlainBelt,
  kYilpaskelt,
  kGeskedamdriver,
  kTregroufestulsain,
  kPlonturfaPairs,
  kCardVoices,
  kSharedCardVoices,
  kGuestHeroes,
  kFinalVoices,
  kPlonturfaNames,
};

// The sound handles that cards and combo rows share, one for each handle name. It has no list of its
// own: the cards and rows announce what they will need, and that is then made a block at a time.
class SoundRegistry {
 public:
  struct Entry {
    std::string name;
    SoundBlock block;
    SoundHandle handle;
  };

  // A name stays in the block for which it was first announced. The empty name is "no voice".
  void announce(const std::string& name, SoundBlock block);
  void makeBlock(SoundBlock block, SoundFactory& factory);

  // Null for a name that has not been made.
  SoundHandle handle(const std::string& name) const;

  // What has been made, in that order.
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::unordered_map<SoundBlock, std::vector<std::string>> announced_;
  std::unordered_map<std::string, SoundHandle> handles_;
  std::vector<Entry> entries_;
};

}  // namespace beltsim
