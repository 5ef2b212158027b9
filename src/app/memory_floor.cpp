#include "app/memory_floor.h"

#include <sys/resource.h>

#include <algorithm>

namespace beltsim {
namespace {

constexpr std::uint64_t kMegabyte = 1 << 20;
// The program, its libraries and its heap, and then threads with a stack of 8 MB each: on each of the first
// eight cores that the process may use, one that draws, one that decodes and one that libwebp lends it, and
// on every core one of the GL driver's. The least limits at which a card page came whole, at 25 MB apart,
// were 400 MB on one core, 450 on three, 500 on four, 625 on eight and 725 on fifteen; just below, the
// threads could not start, or pictures stayed away. This leaves about 30 MB to spare above those.
constexpr std::uint64_t kFixedNeed = 408 * kMegabyte;
constexpr std::uint64_t kNeedPerCore = 32 * kMegabyte;
constexpr unsigned kCoresWithDecoders = 8;
constexpr std::uint64_t kNeedPerFurtherCore = 16 * kMegabyte;

}  // namespace

std::optional<std::string> tooLittleMemory(std::uint64_t limitBytes, unsigned cores) {
  cores = std::max(1U, cores);
  const unsigned further = cores - std::min(cores, kCoresWithDecoders);
  const std::uint64_t need = kFixedNeed + kNeedPerCore * (cores - further) + kNeedPerFurtherCore * further;
  if (limitBytes >= need) return std::nullopt;
  return "Too little memory to start: the limit is " + std::to_string(limitBytes / kMegabyte) + " MB, and " +
         std::to_string(need / kMegabyte) + " MB are needed";
}

std::optional<std::string> tooLittleMemory() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  return tooLittleMemory(limit.rlim_cur);
}

}  // namespace beltsim
