/*
 * Prepares baked sounds for a speech recogniser, scores what it heard, and measures the loudness
 * of the sounds and how hard the limiter works on them. The wav and grammar commands write what
 * the recogniser needs, words and picks compare its hypotheses with the lines, and headroom and
 * levels decode the sounds and measure them directly. A line's key ties these together: it names
 * the sound file and the hypothesis. The commands share no state, and exceptions end up in main,
 * which prints them and returns 1.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <set>
#include <sstream>

#include "backends/sdl/limiter.h"
#include "bake/files.h"
#include "bake/sound/dice.h"
#include "bake/sound/meter.h"
#include "bake/sound/opus.h"
#include "bake/sound/pronunciation.h"
#include "listening.h"
#include "runtime/audio_device.h"

namespace beltsim::listening {
namespace {

constexpr const char* kUsage =
    "Measures the baked sounds; scripts/listen.sh runs it all.\n"
    "  beltsim-listen wav SOUNDS-FOLDER OUT-FOLDER < KEYS     16 kHz mono copies for a recogniser\n"
    "  beltsim-listen words LINES HYPOTHESES                  words heard, by voice\n"
    "  beltsim-listen grammar LINES VOICE DICTIONARY OUT      OUT.gram and OUT.dict of a voice's lines\n"
    "  beltsim-listen picks LINES HYPOTHESES                  name calls heard as their own line\n"
    "  beltsim-listen headroom SOUNDS-FOLDER LINES            the limiter on a loop and three voices at "
    "once\n"
    "  beltsim-listen levels SOUNDS-FOLDER LINES              loudness by kind, and the highest peak\n";

constexpr int kRecogniserRate = 16000;

using studio::Signal;

std::vector<Line> linesIn(const std::string& file) {
  std::ifstream in(file);
  return readLines(in);
}

std::map<std::string, std::vector<std::string>> hypothesesIn(const std::string& file) {
  std::ifstream in(file);
  return readHypotheses(in);
}

Signal decoded(const std::filesystem::path& sounds, const std::string& key) {
  const std::string bytes = readFile(sounds / (key + ".opus"));
  return studio::decodeOpus({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// Writes a mono WAVE file of 16-bit samples at the recogniser's rate: a 44-byte header, then the
// samples.
void writeWave(const std::filesystem::path& file, const Signal& signal) {
  std::vector<std::int16_t> samples;
  samples.reserve(signal.size() * kRecogniserRate / kSampleRate);
  for (const float sample : studio::resampled(signal, kSampleRate, kRecogniserRate)) {
    // The clamp comes before the cast because a float outside the range of the integer type has no
    // defined conversion. Full scale becomes 32767 or -32767.
    samples.push_back(static_cast<std::int16_t>(std::clamp(sample, -1.0F, 1.0F) * 32767));
  }
  // Writes the lowest byte first, as the format wants, whatever the byte order of the machine:
  // 16000 in four bytes is 80 3E 00 00 in hexadecimal.
  const auto put = [](std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
  };
  const auto data = static_cast<std::uint32_t>(samples.size() * 2);
  std::ofstream out(file, std::ios::binary);
  out << "RIFF";
  // The size counts all that follows this field: 4 bytes for WAVE, 24 for the format chunk with
  // its head, 8 for the head of the data chunk, and the data.
  put(out, 36 + data, 4);
  out << "WAVEfmt ";
  // In order: the chunk's size, 1 for plain PCM, one channel, samples a second, bytes a second,
  // bytes to a sample frame, and bits to a sample. The last four must agree with one another, so a
  // second channel or wider samples would change several of them.
  for (const auto& [value, bytes] : {std::pair{16U, 4},
                                     {1U, 2},
                                     {1U, 2},
                                     {kRecogniserRate, 4},
                                     {kRecogniserRate * 2U, 4},
                                     {2U, 2},
                                     {16U, 2}}) {
    put(out, value, bytes);
  }
  out << "data";
  put(out, data, 4);
  out.write(reinterpret_cast<const char*>(samples.data()), data);
}

// Takes the keys from standard input, one to a line, and writes a file for each. A sound that
// fails to load ends the run, with the earlier files already written.
void writeWaves(const std::filesystem::path& sounds, const std::filesystem::path& out) {
  std::filesystem::create_directories(out);
  for (std::string key; std::getline(std::cin, key);) writeWave(out / (key + ".wav"), decoded(sounds, key));
}

std::string percent(std::size_t part, std::size_t whole) {
  std::ostringstream text;
  // The 100.0 keeps the division out of whole numbers, so 2 of 3 prints as 67 %. A whole of 0 is
  // divided as 1 and prints 0 %.
  text << std::fixed << std::setprecision(0) << 100.0 * part / std::max<std::size_t>(whole, 1) << " %";
  return text.str();
}

// The share of the plain-English lines' words that the recogniser heard, overall and by voice.
void countWords(const std::string& linesFile, const std::string& hypothesesFile) {
  const auto heard = hypothesesIn(hypothesesFile);
  std::map<std::string, std::pair<std::size_t, std::size_t>> byVoice;  // kept, said
  for (const Line& line : linesIn(linesFile)) {
    if (!line.isPlainEnglish()) continue;
    const std::vector<std::string> said = wordsOf(line.text);
    const auto found = heard.find(line.key);
    auto& [kept, total] = byVoice[line.voice];
    // A line without a hypothesis keeps no words, yet its words still count in the total, so a
    // sound that was not recognised lowers the share.
    kept += found != heard.end() ? wordsKept(said, found->second) : 0;
    total += said.size();
  }
  std::size_t kept = 0;
  std::size_t total = 0;
  // The overall share is taken over words, not averaged over voices: 9 of 10 and 30 of 90 make 39
  // %, where the mean of the two shares would be 62 %.
  for (const auto& [voice, counts] : byVoice) {
    std::cout << voice << '\t' << percent(counts.first, counts.second) << '\t' << counts.second << " words\n";
    kept += counts.first;
    total += counts.second;
  }
  std::cout << "all\t" << percent(kept, total) << '\t' << total << " words\n";
}

// A word as the grammar spells it; an invented one gets a mark of its own, since it may sound like an
// English word with another pronunciation.
std::string tokenOf(const std::string& word) { return word[0] == '@' ? word.substr(1) + '_' : word; }

// Gives a line the spelling that writeGrammar uses, so that a hypothesis made with that grammar
// can equal it. An invented @zorp becomes zorp_, and wordsOf leaves the underscore in place when
// the hypothesis is read.
std::vector<std::string> tokensOf(const std::string& text) {
  std::vector<std::string> tokens;
  for (const std::string& word : wordsOf(text)) tokens.push_back(tokenOf(word));
  return tokens;
}

// The recogniser's phones are Flite's without the stress.
std::string recogniserPhones(const std::string& phones) {
  // For example, "hh ax0 l ow1" becomes "HH AX L OW".
  std::string upper;
  for (const char letter : phones) {
    if (std::isdigit(static_cast<unsigned char>(letter)) == 0) {
      upper += static_cast<char>(std::toupper(letter));
    }
  }
  return upper;
}

// A grammar that takes any one of a voice's lines, and the pronunciations of their words.
void writeGrammar(const std::string& linesFile, const std::string& voice, const std::string& dictionary,
                  const std::string& out) {
  // Being a set, it lists lines with the same words only once.
  std::set<std::string> alternatives;
  std::set<std::string> words;
  for (const Line& line : linesIn(linesFile)) {
    if (line.voice != voice || line.text.empty()) continue;
    std::string alternative;
    for (const std::string& word : wordsOf(line.text)) {
      alternative += (alternative.empty() ? "" : " ") + tokenOf(word);
      // The word is kept with its @, unlike the token, because the dictionary step below must tell
      // an invented word from an English one of the same letters.
      words.insert(word);
    }
    alternatives.insert(alternative);
  }
  std::ofstream grammar(out + ".gram");
  grammar << "#JSGF V1.0;\ngrammar lines;\npublic <line> = ";
  for (const std::string& alternative : alternatives) {
    // Elements of a set stay where they are, so comparing addresses finds the first one, which
    // takes no bar in front.
    grammar << (&alternative == &*alternatives.begin() ? "" : "\n  | ") << alternative;
  }
  grammar << ";\n";
  std::ofstream pronunciations(out + ".dict");
  std::ifstream english(dictionary);
  std::set<std::string> known;
  for (std::string entry; std::getline(english, entry);) {
    // The head ends at a blank or a bracket, so a variant such as "read(2)" also counts as read,
    // and every pronunciation of a wanted word is copied. The words are in lower case, and only
    // heads in lower case can match.
    const std::string head = entry.substr(0, entry.find_first_of(" ("));
    if (!words.contains(head)) continue;
    pronunciations << entry << '\n';
    known.insert(head);
  }
  // The rest is invented, or English that the dictionary lacks and that is read letter by letter.
  for (const std::string& word : words) {
    if (known.contains(word)) continue;
    // The phones are made from the bare letters, but the entry stands under the token, since that
    // is the spelling in the grammar.
    const std::string letters = word[0] == '@' ? word.substr(1) : word;
    pronunciations << tokenOf(word) << ' ' << recogniserPhones(studio::phonesOf(letters)) << '\n';
  }
}

// The share of name calls that a recogniser who knows all of the voice's lines takes for their own.
void countPicks(const std::string& linesFile, const std::string& hypothesesFile) {
  const auto heard = hypothesesIn(hypothesesFile);
  std::size_t right = 0;
  std::size_t calls = 0;
  for (const Line& line : linesIn(linesFile)) {
    if (line.kind != "call") continue;
    const auto found = heard.find(line.key);
    // The whole line has to match: one wrong, missing or extra word makes the call a miss, and so
    // does a missing hypothesis.
    right += found != heard.end() && found->second == tokensOf(line.text) ? 1 : 0;
    ++calls;
  }
  std::cout << "name calls picked right\t" << percent(right, calls) << '\t' << right << " of " << calls
            << '\n';
}

// A loop and three spoken sounds begin at the same instant, as they do when a belt talks over its
// music. Their sum, at the mixer's gain, goes through the mixer's limiter; counts how far it had to turn
// each pick down.
void measureHeadroom(const std::filesystem::path& sounds, const std::string& linesFile) {
  constexpr int kPicks = 10000;
  // All sounds are decoded once, ahead of the picks, which then only point at them.
  std::vector<Signal> loops;
  std::vector<Signal> voices;
  for (const Line& line : linesIn(linesFile)) {
    if (line.kind == "loop") loops.push_back(decoded(sounds, line.key));
    if (!line.text.empty()) voices.push_back(decoded(sounds, line.key));
  }
  studio::Dice dice("headroom");
  std::vector<double> reductions;  // dB
  for (int pick = 0; pick < kPicks; ++pick) {
    const Signal& loop = dice.pick(loops);
    // The draws are separate, so the same sound may turn up twice or three times in one pick.
    const std::array<const Signal*, 3> three{&dice.pick(voices), &dice.pick(voices), &dice.pick(voices)};
    // The longest voice sets the length, and the loop starts again from its beginning as often as
    // it takes to fill it.
    std::size_t length = 0;
    for (const Signal* voice : three) length = std::max(length, voice->size());
    // Each pick needs a new limiter, or the lowest gain would carry over from the picks before.
    Limiter limiter;
    // The run goes on for the limiter's look-ahead after the last voice has ended, so that the
    // final samples get through it too. Past the end the blocks stay at zero.
    for (std::size_t start = 0; start < length + Limiter::kLookAhead; start += kBlockSamples) {
      Block block{};
      for (std::size_t i = start; i < std::min(start + kBlockSamples, length); ++i) {
        float sum = loop[i % loop.size()];
        for (const Signal* voice : three) sum += i < voice->size() ? (*voice)[i] : 0;
        block[i - start] = sum * kMixGain;
      }
      limiter.pass(block);
    }
    // A gain of 1 gives 0 dB and a gain of 0.5 about 6 dB, so a larger number means that more was
    // taken away.
    reductions.push_back(-20 * std::log10(limiter.lowestGain()));
  }
  // The sorting serves the figures below: with 10000 picks, index 9899 is the largest reduction
  // among the mildest 99 %, and the last element is the worst of all.
  std::ranges::sort(reductions);
  // An exact comparison works here, because a gain of exactly 1 gives -0.0, which equals 0.0.
  const auto untouched = static_cast<std::size_t>(std::ranges::count(reductions, 0.0));
  std::cout << "left alone by the limiter\t" << percent(untouched, kPicks) << '\n'
            << std::fixed << std::setprecision(1) << "turned down, in 99 % of picks at most\t"
            << reductions[kPicks * 99 / 100 - 1] << " dB\tat most " << reductions.back() << " dB\n";
}

// The loudness of the loops, the mechanisms and all the rest: the share within half a unit of its target,
// the quietest and the loudest, and the highest true peak of all.
void measureLevels(const std::filesystem::path& sounds, const std::string& linesFile) {
  // The starting values of lowest and highest are only placeholders, and they are what gets
  // printed for a group without sounds.
  struct Spread {
    double target;
    int near = 0, count = 0;
    double lowest = 0, highest = -99;
  };
  std::map<std::string, Spread> spreads{{"voiced", {-18}}, {"loop", {-24}}, {"mechanism", {-18}}};
  double peak = -99;
  for (const Line& line : linesIn(linesFile)) {
    const Signal signal = decoded(sounds, line.key);
    // Every kind but loop and mechanism is counted as voiced. All three names are in the map from
    // the start, so at() finds its entry.
    Spread& spread = spreads.at(line.kind == "loop" || line.kind == "mechanism" ? line.kind : "voiced");
    const double lufs = studio::loudnessOf(signal);
    // For a target of -18, a loudness of -18.4 counts as near and -18.6 does not.
    spread.near += std::abs(lufs - spread.target) <= 0.5 ? 1 : 0;
    ++spread.count;
    // The first sound sets the lowest value outright, so the initial 0 never takes part in the
    // minimum.
    spread.lowest = std::min(spread.count == 1 ? lufs : spread.lowest, lufs);
    spread.highest = std::max(spread.highest, lufs);
    peak = std::max(peak, studio::truePeakOf(signal));
  }
  std::cout << std::fixed << std::setprecision(1);
  for (const auto& [name, spread] : spreads) {
    std::cout << name << " at " << spread.target << " LUFS\t" << percent(spread.near, spread.count)
              << " within 0.5\tfrom " << spread.lowest << " to " << spread.highest << '\n';
  }
  std::cout << "highest true peak\t" << peak << " dBTP\n";
}

void run(const std::vector<std::string>& arguments) {
  // The count leaves out the command itself, so "wav" with two folders is three arguments. A known
  // command with the wrong number of arguments matches nothing and ends at the usage text, just
  // like an unknown one.
  const auto is = [&](const char* command, std::size_t count) {
    return arguments.size() == count + 1 && arguments[0] == command;
  };
  if (is("wav", 2)) return writeWaves(arguments[1], arguments[2]);
  if (is("words", 2)) return countWords(arguments[1], arguments[2]);
  if (is("grammar", 4)) return writeGrammar(arguments[1], arguments[2], arguments[3], arguments[4]);
  if (is("picks", 2)) return countPicks(arguments[1], arguments[2]);
  if (is("headroom", 2)) return measureHeadroom(arguments[1], arguments[2]);
  if (is("levels", 2)) return measureLevels(arguments[1], arguments[2]);
  // Thrown like any other error, so the usage text goes to standard error and the program returns
  // 1.
  throw std::runtime_error(kUsage);
}

}  // namespace
}  // namespace beltsim::listening

int main(int argc, char** argv) {
  try {
    // The range starts behind argv[0], the program's name, so the command is the first argument
    // that run sees.
    beltsim::listening::run({argv + 1, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    // Errors go to standard error, which keeps them out of results that are piped on from standard
    // output.
    std::cerr << error.what() << '\n';
    return 1;
  }
}
