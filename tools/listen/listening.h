#pragma once

#include <cstddef>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace beltsim::listening {

// One row of `beltsim-bake lines`.
struct Line {
  std::string key, kind, voice, text;

  // Spoken, and no word of it invented: a line that a recogniser of English can be asked to follow.
  bool isPlainEnglish() const;
};

std::vector<Line> readLines(std::istream& in);

// The words of a line as a recogniser writes them: lower case, in American spelling, without the marks
// of delivery. An invented word keeps its `@`.
std::vector<std::string> wordsOf(const std::string& text);

// How many of the words said come out of the recogniser in the same order: the longest sequence that
// the two have in common.
std::size_t wordsKept(const std::vector<std::string>& said, const std::vector<std::string>& heard);

// What the recogniser wrote for each utterance, by its name, from a file in the form
// "words words (name score)".
std::map<std::string, std::vector<std::string>> readHypotheses(std::istream& in);

}  // namespace beltsim::listening
