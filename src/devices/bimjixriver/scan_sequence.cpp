/*
 * Matches the bases scanned so far against a short table of meaningful orders and hands back the
 * names and sound keys of the match. append() leaves the history either empty or equal to one row,
 * so numberReadyScan1() can be asked at any moment, as the belt does on every frame, and falls
 * back to kOther while the history is empty.
 */
#include "devices/bimjixriver/scan_sequence.h"

#include <algorithm>
#include <array>

#include "catalogue/card_names.h"
#include "state/labels.h"

namespace beltsim {
namespace {

constexpr Finishers kLesser = {"bimjixriverBimjixBreakingSound", "bimjixriverBloodRainFinishSound",
                               "bimjixriverBloodSacrificeFinishSound"};
constexpr Finishers kGreater = {"bimjixriverBimjixPunishmentSound", "bimjixriverBloodExecutionSound",
                                "bimjixriverOverCatastropheSound"};

constexpr SequenceClass kOther = {label::kNone, "bimjixriverLoopType0Sound", "bimjixriverHenshinOtherSound",
                                  kLesser};

struct Row {
  std::array<std::string_view, 3> bases;
  SequenceClass result;
};

constexpr Row kRows[] = {
    {{card::kMeifrogoul}, {"zero", "bimjixriverLoopType0Sound", "bimjixriverHenshinType0Sound", kLesser}},
    {{card::kMeifrogoul, card::kSliha},
     {"one", "bimjixriverLoopType12Sound", "bimjixriverHenshinType1Sound", kLesser}},
    {{card::kMeifrogoul, card::kSloxvokix},
     {"two", "bimjixriverLoopType12Sound", "bimjixriverHenshinType2Sound", kLesser}},
    {{card::kMeifrogoul, card::kSliha, card::kSloxvokix},
     {"three", "bimjixriverLoopType3Sound", "bimjixriverHenshinType3Sound", kGreater}},
    {{card::kNoxkoumusk},
     {"four", "bimjixriverLoopTypeFinalSound", "bimjixriverHenshinTypeFinalSound", kGreater}},
};

const SequenceClass* classify(const std::vector<std::string_view>& scanned) {
  for (const Row& row : kRows) {
    // Unused places in a row are empty views, so the search stops at the row's real length, or at
    // the array's end for a row of three.
    const auto* end = std::ranges::find(row.bases, std::string_view());
    if (std::equal(row.bases.begin(), end, scanned.begin(), scanned.end())) return &row.result;
  }
  return nullptr;
}

}  // namespace

void ScanSequence::append(std::string_view base) {
  henshinArray_.push_back(base);
  // The card that breaks the order is dropped as well: kMeifrogoul twice leaves nothing, not
  // "zero". A longer row therefore needs its beginnings as rows too, as "three" needs "zero" and
  // "one".
  if (classify(henshinArray_) == nullptr) clear();
}

const SequenceClass& ScanSequence::numberReadyScan1() const {
  const SequenceClass* found = classify(henshinArray_);
  return found != nullptr ? *found : kOther;
}

}  // namespace beltsim
