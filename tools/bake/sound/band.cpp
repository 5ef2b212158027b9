/*
 * Renders a score to a single-channel signal with FluidSynth. Each call to play borrows a loaded
 * font from a shared pool, or loads another when none is idle, renders with a new synthesizer and
 * gives the font back. The mutex guards the pool and the loading but not the rendering, so several
 * threads can play at once, each with a font to itself.
 */
#include "bake/sound/band.h"

#include <fluidsynth.h>

#include <algorithm>
#include <stdexcept>

#include "runtime/owned.h"

namespace beltsim::studio {
namespace {

constexpr int kDrumBank = 128;
constexpr int kVolumeControl = 7;
constexpr double kReleaseSeconds = 0.6;

using Settings = Owned<fluid_settings_t, delete_fluid_settings>;
using Synth = Owned<fluid_synth_t, delete_fluid_synth>;

Settings drySettings() {
  Settings settings(new_fluid_settings());
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
  fluid_settings_setint(settings.get(), "synth.polyphony", 128);
  for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
    fluid_settings_setint(settings.get(), off, 0);
  }
  return settings;
}

// The start of a note, or with velocity 0 its end.
struct Event {
  std::size_t sample;
  int velocity, channel, pitch;

  // Compares the fields in the order they are declared. At the same sample velocity 0 sorts first,
  // so a note ends before the same pitch starts again; the other way round, the end would cut off
  // the new note.
  auto operator<=>(const Event&) const = default;
};

std::vector<Event> eventsOf(const Score& score) {
  std::vector<Event> events;
  for (const Note& note : score) {
    events.push_back({samplesIn(note.start), note.velocity, note.role, note.pitch});
    // A drum rings out by itself, and the end of one stroke would choke the next.
    if (note.role != Style::kKit) {
      events.push_back({samplesIn(note.start + note.length), 0, note.role, note.pitch});
    }
  }
  std::ranges::sort(events);
  return events;
}

void renderUntil(fluid_synth_t* synth, Signal& signal, std::size_t end) {
  // `end` is a position in the whole signal, not a length: with 1000 samples there and an end of
  // 1500, 500 are rendered. Events on the same sample render nothing between them.
  if (end <= signal.size()) return;
  Signal left(end - signal.size());
  Signal right(left.size());
  fluid_synth_write_float(synth, static_cast<int>(left.size()), left.data(), 0, 1, right.data(), 0, 1);
  for (std::size_t i = 0; i < left.size(); ++i) signal.push_back(left[i] + right[i]);
}

}  // namespace

class Band::Font {
 public:
  explicit Font(const std::string& file) {
    if (fluid_synth_sfload(owner_.get(), file.c_str(), 0) == FLUID_FAILED) {
      throw std::runtime_error("cannot load the sound font " + file);
    }
  }

  Signal play(const Score& score, const Style& style) {
    const Settings settings = drySettings();
    const Synth synth(new_fluid_synth(settings.get()));
    fluid_sfont_t* font = fluid_synth_get_sfont(owner_.get(), 0);
    // The font still belongs to owner_, and this synthesizer only borrows it for one score.
    const int id = fluid_synth_add_sfont(synth.get(), font);
    for (int role = 0; role < Style::kRoles; ++role) {
      const Instrument& instrument = *style.band[role];
      // The role doubles as the MIDI channel, which is why eventsOf can put note.role straight
      // into an event.
      fluid_synth_program_select(synth.get(), role, id, role == Style::kKit ? kDrumBank : 0,
                                 instrument.program);
      fluid_synth_cc(synth.get(), role, kVolumeControl, instrument.volume);
    }
    Signal signal;
    for (const Event& event : eventsOf(score)) {
      renderUntil(synth.get(), signal, event.sample);
      // A note-on with velocity 0 counts as a note-off in MIDI, so starts and ends share this
      // call.
      fluid_synth_noteon(synth.get(), event.channel, event.pitch, event.velocity);
    }
    // Lets the last notes ring for 0.6 seconds after the final event; the fade takes up the last
    // 0.3 of them.
    renderUntil(synth.get(), signal, signal.size() + samplesIn(kReleaseSeconds));
    fadeOutBy(signal, secondsIn(signal), kReleaseSeconds / 2);
    for (int channel = 0; channel < fluid_synth_count_midi_channels(synth.get()); ++channel) {
      fluid_synth_unset_program(synth.get(), channel);
    }
    // Deleting a synthesizer also deletes the fonts it holds, so the font is taken out first, once
    // no channel has a preset from it. Otherwise owner_ would be left with a dangling font.
    fluid_synth_remove_sfont(synth.get(), font);
    return signal;
  }

 private:
  // Declared before owner_, so that the settings are built before the synthesizer that uses them
  // and outlive it.
  Settings settings_ = drySettings();
  Synth owner_{new_fluid_synth(settings_.get())};
};

Band::Band(std::string soundFont) : soundFont_(std::move(soundFont)) {}

// Defined here because destroying the pool's unique_ptrs needs the complete Font.
Band::~Band() = default;

// Loading stays under the lock: FluidSynth sets up its shared tables with the first synthesizer.
std::unique_ptr<Band::Font> Band::borrowFont() {
  const std::scoped_lock lock(mutex_);
  if (idleFonts_.empty()) return std::make_unique<Font>(soundFont_);
  std::unique_ptr<Font> font = std::move(idleFonts_.back());
  idleFonts_.pop_back();
  return font;
}

Signal Band::play(const Score& score, const Style& style) {
  std::unique_ptr<Font> font = borrowFont();
  Signal signal = font->play(score, style);
  // If rendering throws, this is not reached and the borrowed font is destroyed instead of going
  // back to the pool.
  const std::scoped_lock lock(mutex_);
  idleFonts_.push_back(std::move(font));
  return signal;
}

}  // namespace beltsim::studio
