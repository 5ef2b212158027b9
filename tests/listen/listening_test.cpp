/*
 * Checks how a spoken line is set against what a recogniser wrote for it: the line is cut into
 * words, the words heard are matched to them in order, and both inputs are read from text streams.
 */
#include "listen/listening.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace beltsim::listening {
namespace {

using Words = std::vector<std::string>;

TEST(Listening, ALineIsCutIntoTheWordsARecogniserWouldWrite) {
  const struct {
    std::string text;
    Words words;
  } cases[] = {
      {"Wild card!", {"wild", "card"}},
      {"  Let's GO -- now...", {"let's", "go", "now"}},
      {"My favourite colour, in armour", {"my", "favorite", "color", "in", "armor"}},
      {"Rise, @Tregroun!", {"rise", "@tregroun"}},
      {"", {}},
  };
  for (const auto& [text, words] : cases) EXPECT_EQ(wordsOf(text), words) << text;
}

// The words heard in the order they were said; a word heard out of order or twice counts once.
TEST(Listening, WordsCountOnlyInTheOrderTheyWereSaid) {
  const Words said = {"the", "wind", "takes", "it"};
  EXPECT_EQ(wordsKept(said, said), 4U);
  // After "the", either "it" or "takes" can be kept but not both, since they were said the other
  // way round: 1 + 1 = 2.
  EXPECT_EQ(wordsKept(said, {"the", "when", "it", "takes"}), 2U);
  EXPECT_EQ(wordsKept(said, {"it", "it", "it"}), 1U);
  EXPECT_EQ(wordsKept(said, {}), 0U);
  EXPECT_EQ(wordsKept({}, said), 0U);
}

TEST(Listening, WhatWasHeardIsFiledUnderItsUtterance) {
  // The key is the first word in the brackets, without the number after it. The empty line and the
  // one without brackets are passed over, so four lines give two entries.
  std::istringstream file("wild card (fanfareSound -1234)\n\nno name here\ngail cutter (callSound)\n");
  const auto heard = readHypotheses(file);
  ASSERT_EQ(heard.size(), 2U);
  EXPECT_EQ(heard.at("fanfareSound"), (Words{"wild", "card"}));
  EXPECT_EQ(heard.at("callSound"), (Words{"gail", "cutter"}));
}

TEST(Listening, OnlyASpokenLineWithNoInventedWordIsPlainEnglish) {
  std::istringstream table(
      "aSound\tcall\thost\tWild card!\nbSound\tcall\thost\t@Tregroun!\ncSound\tloop\t\t\n");
  const std::vector<Line> lines = readLines(table);
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_TRUE(lines[0].isPlainEnglish());
  EXPECT_FALSE(lines[1].isPlainEnglish());
  EXPECT_FALSE(lines[2].isPlainEnglish());
  EXPECT_EQ(lines[0].voice, "host");
}

}  // namespace
}  // namespace beltsim::listening
