#include "bake/bake_cache.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "bake/files.h"
#include "runtime/owned.h"

namespace beltsim {
namespace {

// An entry is this header and then the asset's bytes. Raise the number when the header changes.
constexpr std::string_view kEntryFormat = "3";
constexpr std::size_t kHashLength = 64;  // SHA-256, in hexadecimal
struct Header {
  std::uint64_t size = 0;
  std::array<char, kHashLength> content{};  // of the bytes, which a size alone would not tell from others
  AssetFacts facts;
};

std::string sha256(std::span<const std::uint8_t> bytes) {
  const Owned<char, g_free> hash(g_compute_checksum_for_data(G_CHECKSUM_SHA256, bytes.data(), bytes.size()));
  return hash.get();
}

std::string sha256(const std::string& text) {
  return sha256({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::array<char, kHashLength> contentHash(std::span<const std::uint8_t> bytes) {
  std::array<char, kHashLength> hash{};
  std::ranges::copy(sha256(bytes), hash.begin());
  return hash;
}

}  // namespace

BakeCache::BakeCache(std::filesystem::path folder, std::map<AssetKind, std::string> codeHashes)
    : folder_(std::move(folder)), codeHashes_(std::move(codeHashes)) {}

std::optional<Baked> BakeCache::find(const Job& job) const {
  if (!codeHashes_.contains(job.kind)) return std::nullopt;
  const std::filesystem::path file = entryFor(job);
  if (!std::filesystem::exists(file)) return std::nullopt;

  // A power cut can leave an entry short, and a disk can change a byte. It is then made again.
  const std::string entry = readFile(file);
  Header header;
  if (entry.size() < sizeof header) return std::nullopt;
  std::memcpy(&header, entry.data(), sizeof header);
  if (header.size == 0 || header.size != entry.size() - sizeof header) return std::nullopt;
  Baked baked{.bytes = {entry.begin() + sizeof header, entry.end()}, .facts = header.facts};
  if (header.content != contentHash(baked.bytes)) return std::nullopt;
  return baked;
}

void BakeCache::keep(const Job& job, const Baked& baked) const {
  if (!codeHashes_.contains(job.kind)) return;
  const Header header{baked.bytes.size(), contentHash(baked.bytes), baked.facts};
  std::vector<std::uint8_t> entry(sizeof header);
  std::memcpy(entry.data(), &header, sizeof header);
  entry.insert(entry.end(), baked.bytes.begin(), baked.bytes.end());
  updateFile(entryFor(job), entry);
}

std::filesystem::path BakeCache::entryFor(const Job& job) const {
  return folder_ /
         sha256(std::string(kEntryFormat) + codeHashes_.at(job.kind) + '\n' + job.name + '\n' + job.recipe);
}

}  // namespace beltsim
