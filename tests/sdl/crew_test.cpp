#include "backends/sdl/crew.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <iterator>

#include "backends/sdl/picture_decoder.h"
#include "support/pinned_cores.h"

namespace beltsim {
namespace {

int threadCount() {
  const std::filesystem::directory_iterator tasks("/proc/self/task");
  return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

// Under `taskset` a process has fewer cores than the machine, and a thread for each of the machine's would
// only cost memory: 8 MB of address space for each stack.
TEST(Crew, TheThreadsFollowTheCoresThatTheProcessMayUse) {
  const unsigned given = usableCores();
  if (given < 4) GTEST_SKIP() << "a process on " << given << " cores cannot be narrowed to 3";
  const struct {
    int cores;
    int decoders;  // at least 2, so that one large picture does not hold up the rest
  } cases[] = {{1, 2}, {3, 3}};
  for (const auto& [cores, decoders] : cases) {
    const PinnedCores pinned(cores);
    EXPECT_EQ(usableCores(), static_cast<unsigned>(cores));
    const int before = threadCount();
    {
      Crew crew;
      EXPECT_EQ(threadCount() - before, decoders - 1) << "helpers of a crew, on " << cores << " cores";
      std::atomic<int> done = 0;
      crew.share(10, [&done](int) { ++done; });
      EXPECT_EQ(done, 10);
    }
    const PictureDecoder decoder([] {});
    EXPECT_EQ(threadCount() - before, decoders) << "decoders on " << cores << " cores";
  }
}

}  // namespace
}  // namespace beltsim
