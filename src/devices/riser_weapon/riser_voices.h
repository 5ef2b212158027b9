/*
 * Holds one constant table per riser weapon, so that a single class can run both. RiserWeapon
 * turns most sound keys into handles when it is built, but looks up the chatter line by line as it
 * is played.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "catalogue/card_record.h"
#include "state/keys.h"

namespace beltsim {

// All that tells the two riser weapons apart: their keys, and which of a card's voices they use.
struct RiserVoices {
  // Passed to the card menu when the weapon is empty and its card spot is tapped.
  std::string_view openKey;
  std::string_view entry;
  std::string_view push;
  std::string_view pushLoop;
  std::string_view attack;
  std::string_view startFinish;
  std::string_view endFinish;
  std::string_view in;
  // Names a field of CardRecord, not a sound: the finisher applies it to the record of the card it
  // holds.
  SoundHandle CardRecord::*cardVoice;
  bool callsNumberTen;
  // What that one card says between its finisher and `in`.
  std::span<const std::string_view> troultdilChatter;
};

// The table below keeps only a span over this array, so the array has to live as long as the
// program does.
inline constexpr std::array<std::string_view, 5> kTroultdilChatter = {
    "tiltwomriserTroultdilVoice1Sound", "tiltwomriserTroultdilVoice2Sound",
    "tiltwomriserTroultdilVoice3Sound", "tiltwomriserTroultdilVoice4Sound",
    "tiltwomriserTroultdilVoice5Sound",
};

inline constexpr RiserVoices kTiltwomriserVoices = {
    .openKey = requester::kRiser,
    .entry = "tiltwomriserSound",
    .push = "tiltwomriserPushCardSound",
    .pushLoop = "tiltwomriserPushCardLoopSound",
    .attack = "tiltwomriserAttackSound",
    .startFinish = "tiltwomriserStartFinishSound",
    .endFinish = "tiltwomriserEndFinishSound",
    .in = "tiltwomriserInSound",
    .cardVoice = &CardRecord::onlySound,
    .callsNumberTen = true,
    .troultdilChatter = kTroultdilChatter,
};

// With the chatter empty, no line number is below its size, so each press after the finisher plays
// `in`, whatever the card.
inline constexpr RiserVoices kTiltwomriserfroumrarkVoices = {
    .openKey = requester::kSecondRiser,
    .entry = "tiltwomriserfroumrarkSound",
    .push = "tiltwomriserfroumrarkPushCardSound",
    .pushLoop = "tiltwomriserfroumrarkPushCardLoopSound",
    .attack = "tiltwomriserfroumrarkAttackSound",
    .startFinish = "tiltwomriserfroumrarkStartFinishSound",
    .endFinish = "tiltwomriserfroumrarkEndFinishSound",
    .in = "tiltwomriserfroumrarkInSound",
    .cardVoice = &CardRecord::onlyNameFroumrarkSound,
    .callsNumberTen = false,
    .troultdilChatter = {},
};

}  // namespace beltsim
