#include "app/memory_floor.h"

#include <gtest/gtest.h>

#include <string>

#include "support/pinned_cores.h"

namespace beltsim {
namespace {

constexpr std::uint64_t kMegabyte = 1 << 20;

std::string refusal(int limit, int need) {
  return "Too little memory to start: the limit is " + std::to_string(limit) + " MB, and " +
         std::to_string(need) + " MB are needed";
}

// Under `ulimit -v` with too little, start-up would end in a library's messages or a crash; the window tests
// cannot show it, since the sanitizers need more address space than any such limit allows.
TEST(MemoryFloor, SaysInOneLineWhenTheLimitIsTooLowForTheCores) {
  // 408 MB, 32 for each of the first eight cores and 16 for each past those.
  const struct {
    unsigned cores;
    int need;
  } cases[] = {{0, 440}, {1, 440}, {3, 504}, {8, 664}, {9, 680}, {15, 776}};
  for (const auto& [cores, need] : cases) {
    EXPECT_EQ(tooLittleMemory(200 * kMegabyte, cores), refusal(200, need)) << cores << " cores";
    EXPECT_EQ(tooLittleMemory((need - 1) * kMegabyte, cores), refusal(need - 1, need)) << cores << " cores";
    EXPECT_EQ(tooLittleMemory(need * kMegabyte, cores), std::nullopt) << cores << " cores";
  }
}

// Pinned to three cores, the program starts three decoding threads, not one for each core of the machine.
TEST(MemoryFloor, FollowsTheCoresThatTheProcessMayUse) {
  const PinnedCores pinned(3);
  if (usableCores() != 3) GTEST_SKIP() << "this process has fewer than 3 cores";
  EXPECT_EQ(tooLittleMemory(200 * kMegabyte), refusal(200, 504));
  EXPECT_EQ(tooLittleMemory(504 * kMegabyte), std::nullopt);
}

}  // namespace
}  // namespace beltsim
