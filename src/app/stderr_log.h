#pragma once

#include <cstdio>

#include "runtime/log.h"

namespace beltsim {

// The debug log, on standard error.
class StderrLog final : public Log {
 public:
  void write(std::string_view line) override {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
};

}  // namespace beltsim
