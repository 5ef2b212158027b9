/*
 * Reads a voice row into a Voice. The numbers after an option's name are its default, its lowest
 * and its highest value, and the layers come from a small list format of their own.
 */
#include "bake/sound/voice.h"

#include "bake/sound/shelf.h"

namespace beltsim::studio {
namespace {

struct NamedSpeaker {
  std::string_view name;
  Speaker speaker;
};
constexpr NamedSpeaker kSpeakers[] = {{"rms", Speaker::kRms}, {"awb", Speaker::kAwb}, {"slt", Speaker::kSlt}};

}  // namespace

// The initialisers follow the order of the fields in the class, which is the order in which they
// run.
Voice::Voice(const Row& row)
    : name(row.word(1)),
      speaker(entryNamed(kSpeakers, row.text("speaker"), row, "speaker").speaker),
      pitch(row.number("pitch", 120, 50, 500)),
      range(row.number("range", 1, 0, 3)),
      lift(row.number("lift", 4, -12, 12)),
      pace(row.number("pace", 1, 0.5, 2)),
      hold(row.number("hold", 1.6, 1, 4)),
      size(row.number("size", 1, 0.6, 1.4)),
      breath(row.number("breath", 0.05, 0, 1)),
      vibrato(row.number("vibrato", 0.15, 0, 2)),
      snap(row.number("snap", 0, 0, 12)),
      low(row.number("low", 100, 40, 1000)),
      high(row.number("high", 12000, 2000, 20000)),
      drive(row.number("drive", 1.2, 0.1, 10)),
      ring(row.number("ring", 0, 0, 1)),
      ringHertz(row.number("ringhz", 60, 5, 2000)),
      crowd(row.number("crowd", 0, 0, 1)),
      echo(row.number("echo", 0, 0, 1)),
      delay(row.number("delay", 0.13, 0.003, 0.4)),
      room(row.number("room", 0.15, 0, 1)),
      source(row.content()) {
  // The list adds to the layer {0, 1} that the class starts with. So "-12:0.5" gives two layers:
  // the voice at its own pitch and full gain, and one an octave down at half gain.
  for (const std::string& layer : splitCopies(row.text("layers"), ",")) {
    const std::vector<std::string> halves = splitCopies(layer, ":");
    if (halves.size() != 2) row.refuse("a layer is written semitones:gain, not " + layer);
    layers.push_back({row.toNumber(halves[0], -24, 24), row.toNumber(halves[1], 0, 2)});
  }
}

}  // namespace beltsim::studio
