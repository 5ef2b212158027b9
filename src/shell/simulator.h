#pragma once

#include "runtime/stage.h"
#include "shell/settings.h"

namespace beltsim {

// The whole application on a stage of its own, started and showing its start screen.
class Simulator {
 public:
  Simulator(const Library& library, const Platform& platform, const Settings& settings);

  Stage& stage() { return stage_; }

 private:
  Stage stage_;
};

}  // namespace beltsim
