#include "bake/sound/arranger.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "bake/sound/announcer.h"
#include "bake/sound/composer.h"
#include "bake/sound/meter.h"
#include "bake/sound/rack.h"

namespace beltsim::studio {
namespace {

// Every part is first brought to this loudness; the levels below are decibels from it.
constexpr double kPartLoudness = -20;
constexpr double kDuckDecibels = 22;

// One sound in the making: a bed of music and effects, and the speech that will lie over it.
class Arrangement {
 public:
  Arrangement(const Recipe& recipe, Band& band) : recipe_(recipe), band_(band), dice_(recipe.key) {}

  Signal mechanism() {
    addCues(0);
    return mixDown(0, 0.8, 0.05);
  }

  Signal call() {
    constexpr double kVoiceAt = 0.09;
    speak(0.55, 1.62);
    Composer composer(recipe_, recipe_.theme);
    composer.sting();
    addMusic(composer, -4);
    addEffect(*recipe_.style->sting, 0, -7);
    addCues(-4);
    return mixDown(kVoiceAt, kVoiceAt + speech_.seconds + 0.28, 0.18);
  }

  Signal chat() {
    const double voiceAt = recipe_.cues.empty() ? 0 : 0.15;
    speak(0.95, 2.6);
    addCues(-4);
    return mixDown(voiceAt, voiceAt + speech_.seconds + 0.2, 0.15);
  }

  // One phrase of melody, or the recipe's whole tune, and the line on the closing hit.
  Signal cheer() {
    constexpr double kLongest = 3.6;
    Composer composer(recipe_, recipe_.key);
    const int phrases = std::clamp(static_cast<int>(recipe_.tune.size()) * 2 / kStepsPerBar, 1, 2);
    const double hitAt = phrases * composer.phraseSeconds();
    const double voiceAt = hitAt - composer.phraseSeconds() + 0.3;
    speak(0.6, kLongest - 0.4 - voiceAt);
    composer.groove(phrases);
    composer.melody(phrases);
    composer.hit(hitAt, std::max(0.4, voiceAt + speech_.seconds - hitAt));
    addMusic(composer, -2);
    addCues(-2);
    return mixDown(voiceAt, std::max(hitAt + 0.6, voiceAt + speech_.seconds + 0.35), 0.3);
  }

  // The motif alone for a bar, the line over the groove, a run up, the hit.
  Signal fanfare() {
    constexpr double kLongest = 5.95;
    constexpr double kRing = 0.85;
    Composer composer(recipe_, recipe_.key);
    const double phrase = composer.phraseSeconds();
    const int most = static_cast<int>((kLongest - kRing) / phrase);
    const int opening = std::min(2, most - 3);
    const double runSeconds = phrase * 0.4;
    speak(0.9, (most - opening) * phrase - runSeconds);
    const int phrases =
        std::clamp(opening + static_cast<int>(std::ceil((speech_.seconds + runSeconds) / phrase)), 4, most);
    composer.groove(phrases - 1);
    composer.melody(phrases - 1);
    composer.runUp(phrases - 1);
    composer.hit(phrases * phrase, kRing * 0.6);
    addMusic(composer, 0);
    addEffect(*recipe_.style->sting, 0, -5);
    addEffect(*recipe_.style->impact, phrases * phrase, -7);
    addCues(-3);
    return mixDown(opening * phrase, phrases * phrase + kRing, 0.35);
  }

  // The charge, the move's name over a held breath, the impact. Each finish has its own charge and blow:
  // the music's figures come from its key, and so do the length of the charge and the pitch of the
  // style's effects.
  Signal finish() {
    constexpr std::array kChargeSeconds{0.8, 0.95, 1.1};
    constexpr std::array kEffectSteps{-5, -3, -1, 0, 2, 4};
    constexpr double kRing = 1.05;
    speak(0.7, 2.7);
    const double chargeSeconds = dice_.pick(kChargeSeconds);
    const double impactAt = chargeSeconds + speech_.seconds + 0.12;
    Composer composer(recipe_, recipe_.key);
    composer.build(chargeSeconds);
    composer.suspend(chargeSeconds, impactAt - chargeSeconds);
    composer.impact(impactAt, kRing / 2);
    addMusic(composer, -3);
    addEffect(*recipe_.style->charge, 0, -3, dice_.pick(kEffectSteps));
    addEffect(*recipe_.style->impact, impactAt, 1, dice_.pick(kEffectSteps));
    addCues(-3);
    return mixDown(chargeSeconds, impactAt + kRing, 0.4);
  }

  Signal loop() {
    constexpr int kPhrases = 4;
    Composer composer(recipe_, recipe_.key);
    composer.groove(kPhrases);
    composer.melody(kPhrases);
    addMusic(composer, 0);
    for (int phrase = 0; phrase < kPhrases; ++phrase) addCues(-6, phrase * composer.phraseSeconds());
    wrapRound(bed_, samplesIn(kPhrases * composer.phraseSeconds()));
    return bed_;
  }

 private:
  void speak(double shortest, double longest) {
    if (recipe_.line.empty()) return;
    speech_ = announce(recipe_.line, *recipe_.voice, shortest, longest, dice_);
    if (speech_.seconds == 0) throw std::runtime_error("the line is silent");
    setLoudness(speech_.signal, kPartLoudness);
  }

  void addToBed(Signal part, double at, double level) {
    cutBelow(part, 45);
    cutAbove(part, 12000);
    normalise(part);
    setLoudness(part, kPartLoudness + level);
    mixInto(bed_, part, at);
  }

  void addMusic(const Composer& composer, double level) {
    Signal music = band_.play(composer.score(), *recipe_.style);
    boost(music, 4000, 3);
    reverberate(music, 0.16);
    addToBed(std::move(music), 0, level);
  }

  // Each key has its effects at a pitch slightly of its own, and `semitones` further.
  void addEffect(const Effect& effect, double at, double level, double semitones = 0) {
    addToBed(effect.render(recipe_.shift + semitones + dice_.between(-0.5, 0.5), dice_), at, level);
  }

  void addCues(double level, double from = 0) {
    for (const Recipe::Cue& cue : recipe_.cues) addEffect(*cue.effect, from + cue.at, level);
  }

  Signal mixDown(double voiceAt, double end, double fade) {
    constexpr double kUnheardDecibels = 42;
    if (speech_.seconds > 0) {
      duck(bed_, voiceAt, voiceAt + speech_.seconds - 0.03, kDuckDecibels);
      mixInto(bed_, speech_.signal, voiceAt);
    }
    fadeOutBy(bed_, end, fade);
    trim(bed_, kUnheardDecibels);
    fadeOutBy(bed_, end, 0.005);
    return bed_;
  }

  const Recipe& recipe_;
  Band& band_;
  Dice dice_;
  Signal bed_;
  Speech speech_;
};

}  // namespace

Signal arrange(const Recipe& recipe, Band& band) {
  Arrangement arrangement(recipe, band);
  switch (recipe.kind) {
    case SoundKind::kMechanism:
      return arrangement.mechanism();
    case SoundKind::kCall:
      return arrangement.call();
    case SoundKind::kChat:
      return arrangement.chat();
    case SoundKind::kCheer:
      return arrangement.cheer();
    case SoundKind::kFanfare:
      return arrangement.fanfare();
    case SoundKind::kFinish:
      return arrangement.finish();
    case SoundKind::kLoop:
      return arrangement.loop();
  }
  return {};
}

}  // namespace beltsim::studio
