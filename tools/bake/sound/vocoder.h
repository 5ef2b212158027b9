#pragma once

#include <span>

#include "bake/sound/dice.h"
#include "bake/sound/diction.h"
#include "bake/sound/signal.h"
#include "bake/sound/voice.h"

namespace beltsim::studio {

// Gives speech frames a sound: pulses and breath, filtered by the mouth of each frame. All the voice's
// layers pass through the one mouth, so a choir or a growl an octave down is as clear as one speaker.
Signal vocode(std::span<const SpeechFrame> frames, const Voice& voice, Dice& dice);

}  // namespace beltsim::studio
