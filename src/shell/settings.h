#pragma once

#include <string>

namespace beltsim {

// The two things that are fixed when the program is built.
struct Settings {
  std::string probeUrl;
  std::string advertUnitId;
};

}  // namespace beltsim
