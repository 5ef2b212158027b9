#pragma once

#include "bake/sound/signal.h"

namespace beltsim::studio {

// Integrated loudness in LUFS; minus infinity for silence. What is shorter than the meter's block of
// 0.4 s is measured as if silence followed.
double loudnessOf(const Signal& signal);

// The peak between the samples too, in dBTP.
double truePeakOf(const Signal& signal);

// Scales the signal to a loudness. Silence stays silence.
void setLoudness(Signal& signal, double lufs);

}  // namespace beltsim::studio
