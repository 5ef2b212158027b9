#include "app/memory_floor.h"

#include <sys/resource.h>

#include <algorithm>

namespace beltsim {
namespace {

constexpr std::uint64_t kMegabyte = 1 << 20;
// The program, its libraries and its heap, and then about three threads to a core (drawing, decoding, the
// GL driver's), each with a stack of 8 MB. A 15-core machine cannot start its threads under 700 MB; from
// about 740 MB it shows every picture, since one that finds no memory is decoded again once another has
// made room. Above that, this leaves some room to spare.
constexpr std::uint64_t kFixedNeed = 416 * kMegabyte;
constexpr std::uint64_t kNeedPerCore = 24 * kMegabyte;

}  // namespace

std::optional<std::string> tooLittleMemory(std::uint64_t limitBytes, unsigned cores) {
  const std::uint64_t need = kFixedNeed + kNeedPerCore * std::max(1U, cores);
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
