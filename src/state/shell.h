#pragma once

#include <string_view>

#include "catalogue/catalogue.h"
#include "runtime/clip.h"
#include "runtime/sound_factory.h"
#include "state/card_rules.h"
#include "state/korweir_member.h"
#include "state/stage_light.h"

namespace beltsim {

// All that a belt, a unit or a weapon may ask of the application around it.
class Shell : public SoundFactory {
 public:
  virtual KorweirMember& korweirMember() = 0;
  // The parent of all that a screen places.
  virtual Clip& screen() = 0;
  virtual const Catalogue& catalogue() const = 0;
  virtual CardRules& cardRules() = 0;
  virtual bool isDaybreak() const = 0;

  // Opens the card menu for one of the `requester` keys. If a card is picked, the requester's
  // deliverOtherMenuCard() is called; if none is, it hears nothing.
  virtual void openOtherMenu(std::string_view key) = 0;
  virtual void showMenuPage(std::string_view page) = 0;
  virtual void setSlotButton(Side side, std::string_view label) = 0;
  virtual void lightStage(StageLight light) = 0;
};

}  // namespace beltsim
