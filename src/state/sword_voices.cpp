/*
 * Finds a card's finish call by a linear search of a constant table, comparing whole names. The
 * views it gives back point at string literals, so they stay valid for the whole run.
 */
#include "state/sword_voices.h"

#include <algorithm>

namespace beltsim {
namespace {

struct FinishVoice {
  std::string_view card;
  std::string_view key;
};

constexpr FinishVoice kFinishVoices[] = {
    {"vloukrand", "extregropasloukVloukrandFinishNameSound"},
    {"gorkloult", "extregropasloukGorkloultFinishNameSound"},
    {"fenehund", "extregropasloukFenehandFinishNameSound"},  // the asset is spelt so
    {"peiyaisslo", "extregropasloukPeiyaissloFinishNameSound"},
    {"tultmipesk", "extregropasloukTultmipeskFinishNameSound"},
    {"toltsumsta", "extregropasloukToltsumstaFinishNameSound"},
    {"fisvlirk", "extregropasloukFisvlirkFinishNameSound"},
    {"vlairmas", "extregropasloukVlairmasFinishNameSound"},
    {"guskbelrek", "extregropasloukGuskbelrekFinishNameSound"},
    {"bemtratrur", "extregropasloukBemtratrurFinishNameSound"},
    {"skolal", "extregropasloukSkolalFinishNameSound"},
};

}  // namespace

std::string_view swordFinishVoice(std::string_view cardName) {
  // The search over a plain array gives a pointer, which equals the array's end when no row
  // matches; it is compared with that end before the key is read.
  const auto* row = std::ranges::find(kFinishVoices, cardName, &FinishVoice::card);
  return row != std::end(kFinishVoices) ? row->key : std::string_view();
}

}  // namespace beltsim
