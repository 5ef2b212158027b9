#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/sound/dice.h"
#include "bake/sound/recipe.h"
#include "bake/sound/score.h"

namespace beltsim::studio {

// Writes the music of one sound in its device's style. The seed chooses a progression and a motif of
// two phrases; the motif then follows the chords, on a chord tone at every beat and by step between.
// Time is counted in phrases of half a bar, one chord each; every call adds to the score.
class Composer {
 public:
  Composer(const Recipe& recipe, std::string_view seed);

  double phraseSeconds() const { return stepSeconds_ * kStepsPerPhrase; }

  // Drums, bass and chords, under the recipe's tune or else under the progression.
  void groove(int phrases);

  // The recipe's tune, or else the motif.
  void melody(int phrases);

  // The last phrase before a hit: the lead runs up the scale to the tonic over a drum fill.
  void runUp(int phrase);

  // A drum figure and a line of notes that climb from the start until `seconds`. The seed chooses the
  // figure: how many notes, which way they climb, whether they hurry, and which drums drive them.
  void build(double seconds);

  // A held chord that wants to go home to the tonic, over a pulse of the seed's own speed.
  void suspend(double at, double length);

  // A finish's last blow: the whole band on the tonic, struck once, twice or as a fall, by the seed.
  void impact(double at, double length);

  // The whole band on the tonic.
  void hit(double at, double length);

  // A few quick notes over one chord.
  void sting();

  const Score& score() const { return score_; }

 private:
  static constexpr int kStepsPerPhrase = kStepsPerBar / 2;

  struct Step {
    int at, length;
    char mark;
  };

  static std::vector<Step> stepsOf(std::string_view pattern, int phrase);

  std::string composePhrase();
  int chordOf(int phrase) const;
  int chordUnderTune(int phrase) const;
  void accompany(int phrase, int root);
  void chord(int root, int velocity, double at, double length);
  void play(Style::Role role, int degree, int velocity, double at, double length);
  void strike(int drum, int velocity, double at);

  const Recipe& recipe_;
  const Style& style_;
  Dice dice_;
  int key_;
  double stepSeconds_;
  std::string progression_;
  std::string motif_;
  int suspendedRoot_ = 0;
  Score score_;
};

}  // namespace beltsim::studio
