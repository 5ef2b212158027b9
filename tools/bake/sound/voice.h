#pragma once

#include <string>
#include <vector>

#include "bake/sound/row.h"

namespace beltsim::studio {

enum class Speaker { kRms, kAwb, kSlt };

// Who speaks for a device, how they deliver a line, and what the studio does to it. The fields are
// the options of a `voice` row; assets/sounds/README.md explains them.
struct Voice {
  struct Layer {
    double semitones, gain;
  };

  explicit Voice(const Row& row);

  std::string name;
  Speaker speaker;
  double pitch, range, lift, pace, hold, size, breath, vibrato, snap;
  std::vector<Layer> layers{{0, 1}};
  double low, high, drive, ring, ringHertz, crowd, echo, delay, room;
  std::string source;
};

}  // namespace beltsim::studio
