#pragma once

#include <string>

#include "bake/sound/dice.h"
#include "bake/sound/signal.h"
#include "bake/sound/voice.h"

namespace beltsim::studio {

// A line as it was performed.
struct Speech {
  Signal signal;       // with the tails of its echo and room
  double seconds = 0;  // until the last word ends
};

// Performs a line as a showman would. Each phrase climbs to its last stressed vowel and holds it; its
// closing mark says how it ends. The line is hurried or drawn out to last from `shortest` to `longest`
// seconds, and then gets the voice's studio treatment.
Speech announce(const std::string& line, const Voice& voice, double shortest, double longest, Dice& dice);

}  // namespace beltsim::studio
