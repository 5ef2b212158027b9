#pragma once

#include <vector>

#include "bake/sound/style.h"

namespace beltsim::studio {

// What one player of the band plays at one time.
struct Note {
  Style::Role role;
  int pitch;  // MIDI
  int velocity;
  double start;  // seconds
  double length;
};

using Score = std::vector<Note>;

}  // namespace beltsim::studio
