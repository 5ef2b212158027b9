#pragma once

#include <array>
#include <string>
#include <vector>

#include "bake/sound/effect.h"
#include "bake/sound/shelf.h"

namespace beltsim::studio {

// Rhythms and tunes are written one character to a sixteenth note.
inline constexpr int kStepsPerBar = 16;
inline constexpr int kDegreesPerOctave = 7;
inline constexpr char kRest = '.';
inline constexpr char kTie = '-';

// A General MIDI program, and the register and volume at which it sits well in the band.
struct Instrument {
  explicit Instrument(const Row& row);

  int program;
  int lowestTonic;
  int volume;
  std::string source;
};

// How a device's music sounds: its band, its grooves, and the effects that go with them.
struct Style {
  enum Role { kLead, kHarmony, kBass, kSparkle, kKit, kRoles };

  struct Beat {
    int note;
    std::string rhythm;
  };

  Style(const Row& row, const Shelf<Instrument>& instruments, const Shelf<int>& drums,
        const Shelf<Effect>& effects);

  double tempo;
  int key;  // semitones above C
  std::array<int, kDegreesPerOctave> scale;
  std::vector<std::string> progressions;  // scale degrees, a chord to half a bar
  std::array<const Instrument*, kRoles> band{};
  std::string harmonyRhythm;
  std::string bassLine;
  std::vector<Beat> beats;
  const Effect* sting;
  const Effect* charge;
  const Effect* impact;
  std::string source;
};

// Refuses a tune or a rhythm that is not whole half bars of rests, ties and the given notes.
std::string checkedSteps(const Row& row, const std::string& steps, std::string_view notes);

}  // namespace beltsim::studio
