#pragma once

#include "bake/sound/signal.h"

// The studio's effects rack. Each unit works in place; echo and reverb add their tails.
namespace beltsim::studio {

void cutBelow(Signal& signal, double hertz);
void cutAbove(Signal& signal, double hertz);
void boost(Signal& signal, double hertz, double decibels);

// Evens out the top 20 dB of the signal.
void compress(Signal& signal);

// Soft clipping: 1 warms, 5 snarls.
void overdrive(Signal& signal, double drive);

void ringModulate(Signal& signal, double hertz, double wet);

// Adds two slightly late, wavering copies, like a line recorded three times.
void thicken(Signal& signal, double wet);

void echo(Signal& signal, double delay, double wet);
void reverberate(Signal& signal, double wet);

// Makes room for a voice between two times: lowers the signal, and the speech band most of all.
void duck(Signal& signal, double from, double to, double decibels);

// Holds the peaks at `ceiling`, looking ahead so that nothing is clipped.
void limit(Signal& signal, double ceiling);

}  // namespace beltsim::studio
