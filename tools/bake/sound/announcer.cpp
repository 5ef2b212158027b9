#include "bake/sound/announcer.h"

#include <algorithm>

#include <utility>

#include "bake/sound/diction.h"
#include "bake/sound/meter.h"
#include "bake/sound/rack.h"
#include "bake/sound/vocoder.h"

namespace beltsim::studio {
namespace {

// How a phrase ends. Pitches are shares of the voice's lift, and the hold a share of its hold.
struct Cadence {
  char mark;
  double peak, end, hold, pause;
};
constexpr Cadence kCadences[] = {{'!', 1, 0.1, 1, 0.1},
                                 {',', 0.45, 0.55, 0.35, 0.07},
                                 {'?', 0.2, 1.7, 0.5, 0.14},
                                 {'.', 0.35, -0.6, 0.3, 0.14}};

// A frame, and how many frames long it is to last.
struct Beat {
  SpeechFrame frame;
  double length;
};

// The frames of the last stressed vowel, as [first, last).
std::pair<std::size_t, std::size_t> climaxOf(const std::vector<SpeechFrame>& frames) {
  const auto last = std::ranges::find(frames.rbegin(), frames.rend(), true, &SpeechFrame::isStressed);
  if (last == frames.rend()) return {frames.size() / 2, frames.size() / 2};
  const auto first = std::ranges::find(last, frames.rend(), false, &SpeechFrame::isStressed);
  return {frames.rend() - first, frames.rend() - last};
}

double meanOctave(const std::vector<SpeechFrame>& frames) {
  double sum = 0;
  int voiced = 0;
  for (const SpeechFrame& frame : frames) {
    if (frame.hertz <= 0) continue;
    sum += std::log2(frame.hertz);
    ++voiced;
  }
  return sum / std::max(voiced, 1);
}

void deliver(const std::string& phrase, const Cadence& cadence, const Voice& voice,
             std::vector<Beat>& beats) {
  constexpr double kGlide = 0.18;  // the share of the way to its goal that the pitch goes in a frame
  const std::vector<SpeechFrame> frames = dictionOf(phrase, voice.speaker);
  const auto [first, last] = climaxOf(frames);
  const double mean = meanOctave(frames);
  const double hold = (voice.hold - 1) * cadence.hold;
  double semitones = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    Beat beat{frames[i], 1 / voice.pace};
    double arc = cadence.peak;
    if (i < first) arc *= 0.4 * i / first + (frames[i].isStressed ? 0.25 : 0);
    if (i >= last) {
      arc = std::lerp(cadence.peak, cadence.end, static_cast<double>(i - last) / (frames.size() - last));
    }
    if (i >= first && frames[i].isVowel) beat.length *= 1 + (i < last ? hold : hold / 2);
    if (frames[i].hertz > 0) {
      // The speaker's own melody falls away at the end, so from the climax on it gives way to ours.
      const double own = 12 * (std::log2(frames[i].hertz) - mean) * voice.range * (i < first ? 1 : 0.3);
      double goal = own + arc * voice.lift;
      if (voice.snap > 0) goal = std::round(goal / voice.snap) * voice.snap;
      semitones += (goal - semitones) * (voice.snap > 0 ? 3 * kGlide : kGlide);
      beat.frame.hertz = voice.pitch * fromSemitones(semitones);
    }
    beats.push_back(beat);
  }
}

std::vector<Beat> beatsOf(const std::string& line, const Voice& voice) {
  std::vector<Beat> beats;
  std::string phrase;
  for (const char letter : line + '.') {
    const auto cadence = std::ranges::find(kCadences, letter, &Cadence::mark);
    if (cadence == std::end(kCadences)) {
      if (letter != ' ' || !phrase.empty()) phrase += letter;
    } else if (!phrase.empty()) {
      deliver(std::exchange(phrase, ""), *cadence, voice, beats);
      beats.push_back({{.isSilent = true}, cadence->pause / kFrameSeconds});
    }
  }
  if (!beats.empty()) beats.pop_back();
  return beats;
}

SpeechFrame blend(SpeechFrame frame, const SpeechFrame& next, double share) {
  if (frame.isSilent || next.isSilent) return frame;
  for (std::size_t m = 0; m < frame.cepstrum.size(); ++m) {
    frame.cepstrum[m] += (next.cepstrum[m] - frame.cepstrum[m]) * share;
  }
  if (frame.hertz > 0 && next.hertz > 0) frame.hertz = std::lerp(frame.hertz, next.hertz, share);
  return frame;
}

std::vector<SpeechFrame> timed(const std::vector<Beat>& beats, double shortest, double longest) {
  double seconds = 0;
  for (const Beat& beat : beats) seconds += beat.length * kFrameSeconds;
  std::vector<SpeechFrame> frames;
  double start = 0;
  for (std::size_t i = 0; i < beats.size(); ++i) {
    const double length = beats[i].length * std::clamp(seconds, shortest, longest) / seconds;
    const SpeechFrame& next = beats[std::min(i + 1, beats.size() - 1)].frame;
    while (frames.size() < start + length) {
      frames.push_back(blend(beats[i].frame, next, (frames.size() - start) / length));
    }
    start += length;
  }
  return frames;
}

// The voice's colour (its band, ring and drive) lies under a clean copy instead of over it, so that
// the colour is heard in the vowels while the consonants come through untouched. The clean copy keeps
// the speaker's own balance: a recogniser, like an ear, knows the sounds of speech by it.
void treat(Signal& signal, const Voice& voice) {
  constexpr double kColourDecibels = -6;
  cutBelow(signal, 80);
  boost(signal, 250, -3);
  compress(signal);
  Signal colour = signal;
  cutBelow(colour, voice.low);
  cutAbove(colour, voice.high);
  ringModulate(colour, voice.ringHertz, voice.ring);
  overdrive(colour, voice.drive);
  normalise(signal);
  setLoudness(colour, loudnessOf(signal) + kColourDecibels);
  mixInto(signal, colour);
  thicken(signal, voice.crowd);
}

// The echo and the room stay well back while there are words to understand, and bloom after the last one.
void addSpace(Speech& speech, const Voice& voice) {
  Signal space = speech.signal;
  echo(space, voice.delay, voice.echo);
  reverberate(space, voice.room);
  mixInto(space, speech.signal, 0, -1);
  duck(space, 0, speech.seconds - 0.1, 20);
  mixInto(speech.signal, space, 0, 1.3);
}

}  // namespace

Speech announce(const std::string& line, const Voice& voice, double shortest, double longest, Dice& dice) {
  constexpr double kVibratoHertz = 6;
  std::vector<SpeechFrame> frames = timed(beatsOf(line, voice), shortest, longest);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    frames[i].hertz *= fromSemitones(voice.vibrato * std::sin(kTurn * kVibratoHertz * kFrameSeconds * i));
  }
  Speech speech{vocode(frames, voice, dice), frames.size() * kFrameSeconds};
  treat(speech.signal, voice);
  addSpace(speech, voice);
  return speech;
}

}  // namespace beltsim::studio
