#pragma once

#include <functional>

#include "catalogue/categories.h"
#include "state/toy_clip.h"

namespace beltsim {

// The states of the two card holders of the past-hero screen, after "none".
namespace vostrel_holder {

inline constexpr std::string_view kBack = "vostrel";
inline constexpr std::string_view kOpen = "vostrelOpen";
inline constexpr std::string_view kIndriver = "vostrelIndriver";

}  // namespace vostrel_holder

// A part of the past-hero belt or of its riser. All of them work on one card, that of the left slot.
template <typename Base = ToyClip>
class LeftCardClip : public Base {
 public:
  using Base::Base;

 protected:
  CardSlot& slot() const { return this->member().itemLeft; }
  bool isPastHeroCard() const { return slot().originType() == origin::kVostrel; }

  // A chain step: this voice of whichever card is in the slot when the step's turn comes.
  std::function<SoundHandle()> voice(SoundHandle CardRecord::*field) const {
    return [this, field] { return slot().card().*field; };
  }
};

}  // namespace beltsim
