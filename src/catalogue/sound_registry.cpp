/*
 * Collects handle names by block and later has the factory make each name once. Announcing a name
 * stores a null handle and queues the name, and making its block replaces the null with the real
 * handle. Lookups go by the handle's own name, and only the call to the factory uses the asset
 * key.
 */
#include "catalogue/sound_registry.h"

#include <string_view>
#include <utility>

namespace beltsim {
namespace {

// Handles whose asset goes by another key than their own name.
constexpr struct {
  std::string_view name;
  std::string_view key;
} kOtherKeys[] = {
    {"drevloMantisHenshinSound", "drevlomantisHenshinSound"},
    {"drevloMantisFinishSound", "drevlomantisFinishSound"},
    {"vaxmJomkreseHenshinSound", "vaxmjomkreseHenshinSound"},
    {"vaxmJomkreseFinishSound", "vaxmjomkreseFinishSound"},
    {"vilpaShovelHenshinSound", "vilpashovelHenshinSound"},
    {"vilpaShovelFinishSound", "vilpashovelFinishSound"},
    {"tregrounNameSound", "tregrounEXNameSound"},
    {"uzuNameSound", "gourkslenNameSound"},
    // These two are second handles of another voice's asset.
    {"vostrelFisvlirkNameSound", "vostrelMagnumFisvlirkNameSound"},
    {"blankOnlyNameSound", "blankNameSound"},
};

std::string_view keyOf(std::string_view name) {
  for (const auto& other : kOtherKeys) {
    if (other.name == name) return other.key;
  }
  return name;
}

}  // namespace

void SoundRegistry::announce(const std::string& name, SoundBlock block) {
  // One map is both the store and the record of names already seen: try_emplace fails for a
  // repeated name, which therefore keeps its first block.
  if (!name.empty() && handles_.try_emplace(name).second) announced_[block].push_back(name);
}

void SoundRegistry::makeBlock(SoundBlock block, SoundFactory& factory) {
  // Takes the queue out of the map, so making a block again without new announcements makes
  // nothing.
  for (std::string& name : std::exchange(announced_[block], {})) {
    const SoundHandle made = factory.commonSoundNeo(keyOf(name));
    handles_[name] = made;
    // The name is moved away here, so this has to come after its last use as a key.
    entries_.push_back({std::move(name), block, made});
  }
}

SoundHandle SoundRegistry::handle(const std::string& name) const {
  const auto found = handles_.find(name);
  return found != handles_.end() ? found->second : SoundHandle();
}

}  // namespace beltsim
