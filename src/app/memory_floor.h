#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backends/sdl/crew.h"

namespace beltsim {

// A line that says why the program cannot start under a limit on its address space (`ulimit -v`), or
// nothing when the limit leaves enough. Below the floor it would fail somewhere deep in a library: a thread
// that cannot start, a GL driver that cannot load, a crash. Its threads follow the cores that it may use
// (`taskset`), and so does the floor.
std::optional<std::string> tooLittleMemory(std::uint64_t limitBytes, unsigned cores = usableCores());

// The same for this process's own limit.
std::optional<std::string> tooLittleMemory();

}  // namespace beltsim
