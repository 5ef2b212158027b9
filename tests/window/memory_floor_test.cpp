#include "app/memory_floor.h"

#include <gtest/gtest.h>

namespace beltsim {
namespace {

constexpr std::uint64_t kMegabyte = 1 << 20;

// Under `ulimit -v` with too little, start-up would end in a library's messages or a crash; the window tests
// cannot show it, since the sanitizers need more address space than any such limit allows.
TEST(MemoryFloor, SaysInOneLineWhenTheLimitIsTooLowForTheCores) {
  EXPECT_EQ(tooLittleMemory(200 * kMegabyte, 15),
            "Too little memory to start: the limit is 200 MB, and 776 MB are needed");
  EXPECT_EQ(tooLittleMemory(700 * kMegabyte, 15),
            "Too little memory to start: the limit is 700 MB, and 776 MB are needed");
  EXPECT_EQ(tooLittleMemory(700 * kMegabyte, 4), std::nullopt);
  EXPECT_EQ(tooLittleMemory(800 * kMegabyte, 15), std::nullopt);
  EXPECT_NE(tooLittleMemory(400 * kMegabyte, 0), std::nullopt) << "a machine that names no cores has one";
}

}  // namespace
}  // namespace beltsim
