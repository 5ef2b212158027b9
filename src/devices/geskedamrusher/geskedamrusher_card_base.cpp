/*
 * Turns taps on the tray into the indriver and isHenshin flags from which the belt works out its
 * next move, and looks up the card's voices for both of them.
 */
#include "devices/geskedamrusher/geskedamrusher_card_base.h"

#include "runtime/stage.h"
#include "state/card_art.h"

namespace beltsim {
namespace {

constexpr std::string_view kCard = "cardSet";

}  // namespace

void GeskedamrusherCardBase::initGeskedamrusherCardBase() {
  child(kCard).onTap([this] { onCardTap(); });
}

void GeskedamrusherCardBase::changeCardFace(std::string_view name) {
  rest(kCard);
  showCardFace(child("ridecard"), name);
}

const GeskedamrusherVoices* GeskedamrusherCardBase::voices() const {
  const CardSlot& card = member().itemLeft;
  // A base's own row wins; the origin's shared voices count only when the base has none.
  if (const GeskedamrusherVoices* own = voicesOfBase(card.base())) return own;
  return voicesOfOrigin(card.originType());
}

const GeskedamrusherVoices* GeskedamrusherCardBase::chooseVoices() const {
  const CardSlot& card = member().itemLeft;
  // Meant: the log names the origin whose shared voices stand in, and scripts of the replay tool read it.
  if (voicesOfBase(card.base()) == nullptr) stage().log().write(card.originType());
  return voices();
}

void GeskedamrusherCardBase::onCardTap() {
  stopAllSounds();
  if (member().isHenshin) return eject();
  pushIn();
}

void GeskedamrusherCardBase::pushIn() {
  activate(kCard);
  member().itemLeft.indriver = true;
  const GeskedamrusherVoices* voices = chooseVoices();
  // A card without voices counts as other too, which keeps the belt's standbyLoop() off the plain
  // loop.
  isOther_ = voices == nullptr || voices->isOther;
  play(pushSound_).then(voices != nullptr ? sound(voices->name) : SoundHandle()).thenLoop(pushLoopSound_);
}

// An armed finisher stays armed.
void GeskedamrusherCardBase::eject() {
  rest(kCard);
  // Both flags fall together: if isHenshin stayed set, the next tap would eject again instead of
  // pushing the card in.
  member().isHenshin = false;
  member().itemLeft.indriver = false;
}

}  // namespace beltsim
