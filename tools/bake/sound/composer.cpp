#include "bake/sound/composer.h"

#include <algorithm>

namespace beltsim::studio {
namespace {

constexpr int kKick = 36;
constexpr int kSnare = 38;
constexpr int kCrash = 49;
constexpr int kShaker = 70;
constexpr std::array kFill{kSnare, kSnare, 48, 45};
constexpr std::array kTriad{0, 2, 4};

constexpr std::array<std::string_view, 12> kPhraseRhythms{"x--xx-x-", "x-xxx---", "x--x--x-", "x-x-x-xx",
                                                          "xxx-x---", "x---x-xx", "x.xxx-x-", "x-x.x--x",
                                                          "xx.xx-x-", "x--xx---", "x-xx-xx-", "x.x.xxx-"};

int degreeOf(char mark) { return mark - '1'; }
int withinOctave(int degree) { return (degree % kDegreesPerOctave + kDegreesPerOctave) % kDegreesPerOctave; }
int nearTonic(int degree) { return degree > 4 ? degree - kDegreesPerOctave : degree; }
bool isChordTone(int degree, int root) { return std::ranges::count(kTriad, withinOctave(degree - root)) > 0; }

int nearestChordTone(int degree, int root) {
  if (isChordTone(degree, root)) return degree;
  return isChordTone(degree + 1, root) ? degree + 1 : degree - 1;
}

// The tone of the tonic triad that lies `index` tones up.
int arpeggio(int index) { return kTriad[index % 3] + index / 3 * kDegreesPerOctave; }

}  // namespace

Composer::Composer(const Recipe& recipe, std::string_view seed)
    : recipe_(recipe),
      style_(*recipe.style),
      dice_(seed),
      key_(style_.key + static_cast<int>(recipe.shift)),
      stepSeconds_(15 / (style_.tempo * (1 + 0.05 * (recipe.heat - 1)))),
      progression_(dice_.pick(style_.progressions)) {
  // A form's fanfare may lie in a key that is near to the device's own.
  constexpr std::array kNearKeys{0, 2, 5, 7, 10};
  if (recipe.kind == SoundKind::kFanfare) key_ += dice_.pick(kNearKeys);
  motif_ = composePhrase();
  motif_ += composePhrase();
}

std::string Composer::composePhrase() {
  constexpr std::array kMoves{1, 1, 1, 2, 2, 3, 0, -1, -1, -2};
  constexpr int kHighest = 8;
  std::string phrase(dice_.pick(kPhraseRhythms));
  int degree = arpeggio(static_cast<int>(dice_.below(4)));
  for (char& step : phrase) {
    if (step != 'x') continue;
    step = static_cast<char>('1' + degree);
    const int move = dice_.pick(kMoves);
    degree += degree + move < 0 || degree + move > kHighest ? -move : move;
  }
  return phrase;
}

std::vector<Composer::Step> Composer::stepsOf(std::string_view pattern, int phrase) {
  std::vector<Step> steps;
  for (int at = phrase * kStepsPerPhrase; at < (phrase + 1) * kStepsPerPhrase; ++at) {
    Step step{at, 1, pattern[at % pattern.size()]};
    if (step.mark == kRest || step.mark == kTie) continue;
    while (pattern[(at + step.length) % pattern.size()] == kTie) ++step.length;
    steps.push_back(step);
  }
  return steps;
}

int Composer::chordOf(int phrase) const {
  return recipe_.tune.empty() ? degreeOf(progression_[phrase % progression_.size()]) : chordUnderTune(phrase);
}

// Of the style's chords, the one that holds most of the phrase; the tonic wins a tie.
int Composer::chordUnderTune(int phrase) const {
  std::string candidates = "1";
  for (const std::string& progression : style_.progressions) candidates += progression;
  const auto fit = [steps = stepsOf(recipe_.tune, phrase)](char root) {
    int held = 0;
    for (const Step& step : steps) held += isChordTone(degreeOf(step.mark), degreeOf(root)) ? step.length : 0;
    return held;
  };
  return degreeOf(*std::ranges::max_element(candidates, {}, fit));
}

void Composer::groove(int phrases) {
  for (int phrase = 0; phrase < phrases; ++phrase) {
    accompany(phrase, chordOf(phrase));
    for (const Style::Beat& beat : style_.beats) {
      for (const Step& step : stepsOf(beat.rhythm, phrase)) {
        strike(beat.note, step.mark == 'x' ? 112 : 72, step.at * stepSeconds_);
      }
    }
  }
}

void Composer::accompany(int phrase, int root) {
  for (const Step& step : stepsOf(style_.harmonyRhythm, phrase)) {
    chord(root, step.mark == 'x' ? 92 : 70, step.at * stepSeconds_, step.length * stepSeconds_);
  }
  const int bassRoot = nearTonic(root);
  for (const Step& step : stepsOf(style_.bassLine, phrase)) {
    play(Style::kBass, bassRoot + degreeOf(step.mark), 108, step.at * stepSeconds_,
         step.length * stepSeconds_);
  }
  if (recipe_.heat == 1) return;
  const int stride = recipe_.heat == 2 ? 2 : 1;
  for (int step = 0; step < kStepsPerPhrase; step += stride) {
    const double at = (phrase * kStepsPerPhrase + step) * stepSeconds_;
    play(Style::kSparkle, bassRoot + arpeggio(step / stride % 4), 76, at, stride * stepSeconds_);
    strike(kShaker, 60 + 5 * step, at);
  }
}

void Composer::melody(int phrases) {
  const bool isWritten = !recipe_.tune.empty();
  for (int phrase = 0; phrase < phrases; ++phrase) {
    for (const Step& step : stepsOf(isWritten ? recipe_.tune : motif_, phrase)) {
      int degree = degreeOf(step.mark);
      const bool isOnBeat = step.at % 4 == 0;
      if (!isWritten) {
        degree += phrase / 2 % 2;  // the repeat lies a step higher
        if (isOnBeat || step.length > 1) degree = nearestChordTone(degree, chordOf(phrase));
      }
      play(Style::kLead, degree, isOnBeat ? 114 : 102, step.at * stepSeconds_, step.length * stepSeconds_);
    }
  }
}

void Composer::runUp(int phrase) {
  const double start = phrase * phraseSeconds();
  accompany(phrase, degreeOf(progression_.back()));
  strike(kKick, 112, start);
  for (int i = 0; i < 4; ++i) {
    const double at = start + (4 + i) * stepSeconds_;
    strike(kSnare, 66 + 8 * i, start + i * stepSeconds_);
    strike(kFill[i], 104 + 6 * i, at);
    play(Style::kLead, 3 + i, 100 + 6 * i, at, stepSeconds_);
  }
}

void Composer::build(double seconds) {
  // Each shape gives the degree of note i; the drums are a roll, tom steps or kick pulses.
  constexpr std::array kShapes{+[](int i) { return arpeggio(i); },
                               +[](int i) { return i * 2 / 3 + i % 2 * 2; },
                               +[](int i) { return i % 2 == 0 ? i / 2 : kDegreesPerOctave; },
                               +[](int i) { return arpeggio(i / 2) + i % 2 * kDegreesPerOctave; }};
  constexpr std::array kDrums{std::array{kSnare, kSnare, kSnare, kSnare}, kFill,
                              std::array{kKick, kKick, kSnare, kKick}};
  constexpr std::array kCounts{8, 12, 16};
  const int notes = dice_.pick(kCounts);
  const auto shape = dice_.pick(kShapes);
  const auto& drums = dice_.pick(kDrums);
  const double hurry = dice_.pick(std::array{1.0, 1.0, 1.5, 2.0});  // 1 keeps time; more runs faster
  const int start = static_cast<int>(dice_.below(3));
  for (int i = 0; i < notes; ++i) {
    const double at = seconds * (1 - std::pow(1 - static_cast<double>(i) / notes, 1 / hurry));
    const double next = seconds * (1 - std::pow(1 - static_cast<double>(i + 1) / notes, 1 / hurry));
    strike(drums[i * drums.size() / notes], 50 + 60 * i / notes, at);
    play(Style::kLead, start + shape(i), 66 + 48 * i / notes, at, next - at);
  }
  play(Style::kBass, 0, 108, 0, seconds);
}

void Composer::suspend(double at, double length) {
  constexpr std::array kRoots{-1, 4, 3, 5};  // the progression's last chord, V, IV or vi
  const int chosen = dice_.pick(kRoots);
  suspendedRoot_ = chosen < 0 ? degreeOf(progression_.back()) : chosen;
  const int stride = 1 + static_cast<int>(dice_.below(4));
  chord(suspendedRoot_, 96, at, length);
  strike(kCrash, 84, at);
  for (int step = 0; (step + 1) * stepSeconds_ < length; step += stride) {
    const double time = step * stepSeconds_;
    play(Style::kBass, nearTonic(suspendedRoot_), 100, at + time, stepSeconds_ * std::min(stride, 2));
    strike(kKick, 90, at + time);
  }
}

void Composer::impact(double at, double length) {
  const std::size_t blow = dice_.below(3);
  if (blow == 1) {
    // A stab on the chord that was held, and the blow a beat later.
    for (const int drum : {kKick, kSnare}) strike(drum, 110, at);
    chord(suspendedRoot_, 104, at, stepSeconds_ * 1.5);
    at += 2 * stepSeconds_;
  }
  hit(at, length);
  if (blow == 2) {
    // The lead falls from the top through the triad while the chord rings.
    for (int i = 0; i < 4; ++i) {
      play(Style::kLead, kDegreesPerOctave - arpeggio(i), 104 - 6 * i, at + (i + 1) * stepSeconds_,
           stepSeconds_);
    }
  }
}

void Composer::hit(double at, double length) {
  for (const int drum : {kKick, kSnare, kCrash}) strike(drum, 122, at);
  play(Style::kBass, 0, 118, at, length);
  chord(0, 108, at, length);
  play(Style::kLead, kDegreesPerOctave, 118, at, length);
  play(Style::kLead, 4, 96, at, length);
  for (int i = 0; i < 4; ++i) play(Style::kSparkle, arpeggio(i), 92, at + i * stepSeconds_ / 2, length / 2);
}

void Composer::sting() {
  constexpr double kNoteSeconds = 0.055;
  int tone = static_cast<int>(dice_.below(3));
  const int notes = 3 + static_cast<int>(dice_.below(3));
  for (int i = 0; i < notes; ++i) {
    play(Style::kSparkle, arpeggio(tone), 104, i * kNoteSeconds, 3 * kNoteSeconds);
    tone = (tone + 1 + static_cast<int>(dice_.below(2))) % 6;
  }
  strike(kKick, 104, 0);
  play(Style::kBass, 0, 100, 0, 0.3);
  chord(0, 84, 0, 0.4);
}

// The triad is folded into one octave, so that neighbouring chords move by the smallest steps.
void Composer::chord(int root, int velocity, double at, double length) {
  for (const int tone : kTriad) play(Style::kHarmony, withinOctave(root + tone), velocity, at, length);
}

void Composer::play(Style::Role role, int degree, int velocity, double at, double length) {
  constexpr double kHeldShare = 0.9;
  const int lowest = style_.band[role]->lowestTonic;
  const int tonic = lowest + ((key_ - lowest) % 12 + 12) % 12;
  const int octaves = (degree - withinOctave(degree)) / kDegreesPerOctave;
  score_.push_back(
      {role, tonic + 12 * octaves + style_.scale[withinOctave(degree)], velocity, at, length * kHeldShare});
}

void Composer::strike(int drum, int velocity, double at) {
  score_.push_back({Style::kKit, drum, velocity, at, 0.5});
}

}  // namespace beltsim::studio
