#pragma once

#include <string_view>

#include "state/toy_clip.h"

namespace beltsim {

class MainDriver;

// One of the main belt's two card holders, CardHolderLeft or CardHolderRight, with its side's overlay and
// logo window. A card arrives face up; a tap turns it over and a second tap pushes it in.
class CardHolder : public ToyClip {
 public:
  static constexpr std::string_view kBackside = "backside";
  static constexpr std::string_view kIndriver = "indriver";

  CardHolder(Shell& shell, Side side) : ToyClip(shell), side_(side) {}

  // Set from the push until the card's voice has ended. If that voice is stopped it stays set, and holds
  // back the idle loop, until this holder shows another card.
  bool isActiveLed() const { return isActiveLed_; }
  void onVoiceEnded() { isActiveLed_ = false; }

 private:
  void setUp() override;
  void showReady();
  void showBackside();
  void showSinkingBack();
  void showActive();
  void changeCardFace();
  void changeLogoCard(std::string_view name);
  void onOverlayTap();
  void handleCardBackside();
  void lightSlotLeds();

  CardSlot& slot() const { return member().slot(side_); }
  Clip& overlay() const;
  Clip& logoWindow() const;

  const SoundHandle tregroPushCardSound_ = sound("tregroPushCardSound");

  const Side side_;
  MainDriver* tregroDriver_ = nullptr;
  bool isActiveLed_ = false;
  bool isOverlayArmed_ = false;  // the overlay counts its own two taps, whatever side of the card is up
};

}  // namespace beltsim
