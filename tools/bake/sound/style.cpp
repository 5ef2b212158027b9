/*
 * Turns the instrument and style rows of a sound table into the numbers and step patterns a band
 * plays from. A style looks up its instruments, drums and effects on shelves that must already
 * hold them, and it keeps pointers to the instruments and effects, so those entries have to
 * outlive it and stay where they are. Both types also gather a source text, and the style's takes
 * in the source of whatever it points to, so that a changed instrument or effect changes the
 * style's text too.
 */
#include "bake/sound/style.h"

namespace beltsim::studio {
namespace {

struct Scale {
  std::string_view name;
  std::array<int, kDegreesPerOctave> semitones;
};
// Semitones above the tonic for degrees 1 to 7: in dorian the third degree lies 3 semitones up and
// the sixth 9.
constexpr Scale kScales[] = {{"major", {0, 2, 4, 5, 7, 9, 11}},      {"lydian", {0, 2, 4, 6, 7, 9, 11}},
                             {"mixolydian", {0, 2, 4, 5, 7, 9, 10}}, {"dorian", {0, 2, 3, 5, 7, 9, 10}},
                             {"minor", {0, 2, 3, 5, 7, 8, 10}},      {"harmonic", {0, 2, 3, 5, 7, 8, 11}},
                             {"phrygian", {0, 1, 3, 5, 7, 8, 10}}};

struct Named {
  std::string_view name;
  int value;
};
constexpr Named kKeys[] = {{"C", 0},  {"Db", 1}, {"D", 2},  {"Eb", 3}, {"E", 4},   {"F", 5},
                           {"Gb", 6}, {"G", 7},  {"Ab", 8}, {"A", 9},  {"Bb", 10}, {"B", 11}};
constexpr Named kRoleNames[] = {{"lead", Style::kLead},
                                {"harmony", Style::kHarmony},
                                {"bass", Style::kBass},
                                {"sparkle", Style::kSparkle},
                                {"kit", Style::kKit}};

// Without the option a style gets the single progression 1645, which lasts two bars at half a bar
// a chord.
std::vector<std::string> readProgressions(const Row& row) {
  const std::vector<std::string> progressions = splitCopies(row.text("chords", "1645"), ",");
  for (const std::string& chords : progressions) {
    if (chords.size() != 4 || chords.find_first_not_of("1234567") != std::string::npos) {
      row.refuse("a progression is four degrees from 1 to 7, not " + chords);
    }
  }
  // An empty list never enters the loop above, so it needs a check of its own.
  if (progressions.empty()) row.refuse("the chords are missing");
  return progressions;
}

}  // namespace

std::string checkedSteps(const Row& row, const std::string& steps, std::string_view notes) {
  const std::string allowed = std::string(notes) + kRest + kTie;
  // Half a bar is 8 steps, so 8 or 16 characters pass and 12 are refused.
  if (steps.size() % (kStepsPerBar / 2) != 0 || steps.find_first_not_of(allowed) != std::string::npos) {
    row.refuse(steps + " is not whole half bars of the steps " + allowed);
  }
  return steps;
}

// Rows count programs from 1 to 128, while the stored number counts from 0: 1 becomes 0 and 128
// becomes 127.
Instrument::Instrument(const Row& row)
    : program(static_cast<int>(row.toNumber(row.word(2), 1, 128)) - 1),
      lowestTonic(static_cast<int>(row.number("from", 60, 24, 84))),
      volume(static_cast<int>(row.number("volume", 100, 0, 127))),
      source(row.content()) {}

// Members are initialised in the order of their declaration, so sting, charge and impact must stay
// declared above source, which reads through them.
Style::Style(const Row& row, const Shelf<Instrument>& instruments, const Shelf<int>& drums,
             const Shelf<Effect>& effects)
    : tempo(row.number("tempo", 150, 110, 190)),
      key(entryNamed(kKeys, row.text("key", "C"), row, "key").value),
      scale(entryNamed(kScales, row.text("scale", "major"), row, "scale").semitones),
      progressions(readProgressions(row)),
      sting(&effects.get(row, row.text("sting"))),
      charge(&effects.get(row, row.text("charge"))),
      impact(&effects.get(row, row.text("impact"))),
      source(row.content() + sting->source() + charge->source() + impact->source()) {
  for (const Row& part : row.children()) {
    if (part.word(0) == "drum") {
      beats.push_back({drums.get(part, part.word(1)), checkedSteps(part, part.word(2), "xo")});
      // The row gives only the drum's name; adding the note makes a drum that moves to another
      // note change the source.
      source += std::to_string(beats.back().note);
      continue;
    }
    const int role = entryNamed(kRoleNames, part.word(0), part, "part").value;
    band[role] = &instruments.get(part, part.word(1));
    source += band[role]->source;
    if (role == kHarmony) harmonyRhythm = checkedSteps(part, part.word(2), "xo");
    if (role == kBass) bassLine = checkedSteps(part, part.word(2), "12345678");
  }
  // The band starts out all null, so a role still null after the last child row was never given.
  for (const Named& role : kRoleNames) {
    if (band[role.value] == nullptr) {
      row.refuse("the style " + row.word(1) + " has no " + std::string(role.name));
    }
  }
}

}  // namespace beltsim::studio
