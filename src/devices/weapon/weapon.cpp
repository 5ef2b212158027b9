/*
 * Shows the finisher and the status lights that weapons share; being armed outranks the card, so
 * an armed weapon reads ready whatever hasCard says.
 */
#include "devices/weapon/weapon.h"

namespace beltsim {

void Weapon::showFinisher() {
  gotoAndPlay(label::kFinish);
  lightStage(StageLight::kFinish);
}

void Weapon::showStatus(bool hasCard, bool isArmed) const {
  const std::string_view atEase = hasCard ? label::kUnactive : label::kNone;
  const std::string_view status = isArmed ? label::kReady : atEase;
  child("status").gotoAndStop(status);
  if (Clip* window = findChild("cardStatus")) window->gotoAndStop(status);
}

}  // namespace beltsim
