#include "bake/bake_cache.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <system_error>

#include "bake/files.h"
#include "runtime/owned.h"

namespace beltsim {
namespace {

// An entry is a hash and then what it is of: the facts, one after another without gaps, and the asset's
// bytes. So every byte of it is checked. Raise the number when the layout changes.
constexpr std::string_view kEntryFormat = "4";
constexpr std::size_t kHashLength = 64;  // SHA-256, in hexadecimal

std::string sha256(std::span<const std::uint8_t> bytes) {
  const Owned<char, g_free> hash(g_compute_checksum_for_data(G_CHECKSUM_SHA256, bytes.data(), bytes.size()));
  return hash.get();
}

std::string sha256(std::string_view text) {
  return sha256({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

template <typename Value>
void append(std::vector<std::uint8_t>& body, Value value) {
  const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof value>>(value);
  body.insert(body.end(), bytes.begin(), bytes.end());
}

// Reads the fields in the order in which `bodyOf` wrote them.
class FactReader {
 public:
  explicit FactReader(std::string_view body) : rest_(body) {}

  template <typename Value>
  Value next() {
    std::array<char, sizeof(Value)> bytes{};
    std::ranges::copy(rest_.substr(0, bytes.size()), bytes.begin());
    rest_.remove_prefix(std::min(bytes.size(), rest_.size()));
    return std::bit_cast<Value>(bytes);
  }
  std::string_view rest() const { return rest_; }

 private:
  std::string_view rest_;
};

std::vector<std::uint8_t> bodyOf(const Baked& baked) {
  const AssetFacts& facts = baked.facts;
  std::vector<std::uint8_t> body;
  append(body, facts.samples);
  for (const float edge : {facts.bounds.x, facts.bounds.y, facts.bounds.width, facts.bounds.height}) {
    append(body, edge);
  }
  append(body, facts.pixelWidth);
  append(body, facts.pixelHeight);
  append(body, static_cast<std::uint8_t>(facts.isOpaque ? 1 : 0));
  append(body, facts.capitalHeight);
  body.insert(body.end(), baked.bytes.begin(), baked.bytes.end());
  return body;
}

Baked bakedOf(std::string_view body) {
  FactReader reader(body);
  Baked baked;
  AssetFacts& facts = baked.facts;
  facts.samples = reader.next<std::uint32_t>();
  for (float* edge : {&facts.bounds.x, &facts.bounds.y, &facts.bounds.width, &facts.bounds.height}) {
    *edge = reader.next<float>();
  }
  facts.pixelWidth = reader.next<int>();
  facts.pixelHeight = reader.next<int>();
  facts.isOpaque = reader.next<std::uint8_t>() != 0;
  facts.capitalHeight = reader.next<float>();
  baked.bytes.assign(reader.rest().begin(), reader.rest().end());
  return baked;
}

}  // namespace

BakeCache::BakeCache(std::filesystem::path folder, std::map<AssetKind, std::string> codeHashes)
    : folder_(std::move(folder)), codeHashes_(std::move(codeHashes)) {
  // Said at once, and not after every asset has been made for nothing.
  std::error_code why;
  std::filesystem::create_directories(folder_, why);
  if (why) throw BakeError(folder_.string() + ": cannot be written: " + why.message());
  refuseUnwritableFolder(folder_);
}

std::optional<Baked> BakeCache::find(const Job& job) const {
  if (!codeHashes_.contains(job.kind)) return std::nullopt;
  // An entry that is not there, or cannot be read for whatever reason, is made again; and so is one that a
  // power cut left short, or in which a disk changed a byte.
  std::error_code why;
  const std::string entry = readFile(entryFor(job), why);
  if (why || entry.size() < kHashLength) return std::nullopt;
  const std::string_view body = std::string_view(entry).substr(kHashLength);
  if (std::string_view(entry).substr(0, kHashLength) != sha256(body)) return std::nullopt;
  Baked baked = bakedOf(body);
  if (baked.bytes.empty()) return std::nullopt;
  return baked;
}

void BakeCache::keep(const Job& job, const Baked& baked) const {
  if (!codeHashes_.contains(job.kind)) return;
  const std::vector<std::uint8_t> body = bodyOf(baked);
  const std::string hash = sha256(body);
  std::vector<std::uint8_t> entry(hash.begin(), hash.end());
  entry.insert(entry.end(), body.begin(), body.end());
  const std::filesystem::path file = entryFor(job);
  // A file cannot take the place of a folder. One that stands where an entry belongs is damage, as no name
  // of an entry is ever given to anything else.
  std::error_code unknown;
  if (std::filesystem::symlink_status(file, unknown).type() == std::filesystem::file_type::directory) {
    std::filesystem::remove_all(file, unknown);
  }
  updateFile(file, entry);
}

std::filesystem::path BakeCache::entryFor(const Job& job) const {
  return folder_ /
         sha256(std::string(kEntryFormat) + codeHashes_.at(job.kind) + '\n' + job.name + '\n' + job.recipe);
}

}  // namespace beltsim
