/*
 * Dresses the crest once at set-up, from the cards pushed in and the look the belt kept for its
 * pair, then chooses its label anew on each frame. That choice follows a fixed precedence: a
 * running finish first, then the fanfare, then whether a weapon or a unit needs room.
 */
#include "driver/form_crest.h"

#include "driver/finish_show.h"
#include "driver/main_driver.h"
#include "runtime/stage.h"
#include "state/card_art.h"

namespace beltsim {
namespace {

constexpr std::string_view kPresent = "present";
constexpr std::string_view kAbove = "above";
constexpr std::string_view kBelow = "below";
constexpr std::string_view kAway = "away";
constexpr std::string_view kAside = "aside";

}  // namespace

void FormCrest::setUp() {
  for (const Side side : kSides) {
    const CardSlot& slot = member().slot(side);
    if (slot.indriver) showCardLogo(child(bySide(side, "logoLeft", "logoRight")), slot.name());
  }
  const std::string_view pair = onScreen<MainDriver>("areaDriver").pairLook();
  child("ribbon").gotoAndStop(pair);
  child("halo").gotoAndStop(pair);
  stopsAtStart_ = stage().sound().stopCount();
  onEveryFrame([this] { showState(); });
}

// The fanfare that made the crest is still sounding.
bool FormCrest::isPresenting() const { return stage().sound().isVoicedSince(stopsAtStart_); }

void FormCrest::showState() {
  if (onScreen<FinishShow>("areaFinish").isRunning()) return gotoAndStop(kAside);
  // hasPresented_ latches on the first frame after the fanfare, outside a finish. Without it a
  // later voice could bring the crest back to the front.
  if (!hasPresented_ && isPresenting()) return gotoAndStop(kPresent);
  hasPresented_ = true;
  const bool hasUnit = !member().unitName.empty();
  if (onScreen("areaWeapon").currentLabel() != label::kNone) return gotoAndStop(hasUnit ? kAway : kBelow);
  gotoAndStop(hasUnit ? kAbove : label::kNone);
}

}  // namespace beltsim
