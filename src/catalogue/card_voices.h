#pragma once

#include <string>
#include <vector>

#include "catalogue/card_list.h"
#include "catalogue/card_record.h"
#include "catalogue/sound_registry.h"

namespace beltsim {

using VoiceField = SoundHandle CardRecord::*;

// The handle that goes into one field of a card's record.
struct CardVoice {
  VoiceField field;
  std::string handleName;  // empty: the card has no such voice
  SoundBlock block;
};

// Names a card's handles, one for each sound field of its record.
std::vector<CardVoice> nameVoices(const ListedCard& card);

}  // namespace beltsim
