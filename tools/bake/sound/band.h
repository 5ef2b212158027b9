#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "bake/sound/score.h"
#include "bake/sound/signal.h"

namespace beltsim::studio {

// Plays scores on a General MIDI sound font, from any number of threads. Every score gets a new
// synthesizer, so nothing of one sound can reach the next. Only the loaded fonts are kept and lent
// out, one thread at a time; FluidSynth holds their samples in memory once.
class Band {
 public:
  explicit Band(std::string soundFont);
  ~Band();

  Signal play(const Score& score, const Style& style);

 private:
  class Font;

  std::unique_ptr<Font> borrowFont();

  std::string soundFont_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Font>> idleFonts_;
};

}  // namespace beltsim::studio
