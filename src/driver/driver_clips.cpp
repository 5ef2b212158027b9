/*
 * Tells the factory which class to make for each symbol of the main belt and its units, and which
 * arguments to hand to the constructor. One class can serve several symbols: the two card holders
 * differ only in their side, and the coloured clips in the side and colour map that a table gives
 * them.
 */
#include "driver/driver_clips.h"

#include <functional>

#include "driver/belt_aura.h"
#include "driver/daybreak_mark.h"
#include "driver/finish_show.h"
#include "driver/form_crest.h"
#include "driver/led_colour.h"
#include "driver/main_driver.h"
#include "driver/units/bomiku_unit.h"
#include "driver/units/plonturfa_unit.h"
#include "driver/units/summon_card_button.h"
#include "driver/units/tregroufestulsain_unit.h"
#include "driver/units/tregrounpaslouk_unit.h"
#include "driver/units/unit_aura.h"
#include "driver/units/xtroultdil_button.h"
#include "driver/units/yilpaskelt_unit.h"

namespace beltsim {
namespace {

struct ColourClip {
  const char* symbol;
  Side side;
  // Rows that leave this out get the standard colours, so only the finish clips name a map.
  LedColour::Map map = LedColour::Map::kStandardLedColours;
};

// The side cannot be read off the start of a symbol: LedFinishLeftToRight takes the right one. A
// new coloured clip needs only a row here, as the loop below binds them all.
constexpr ColourClip kColourClips[] = {
    {"LedColourA", Side::kLeft},
    {"LedColourB", Side::kLeft},
    {"LedColourC", Side::kRight},
    {"LedToRightA", Side::kRight},
    {"LedToRightB", Side::kRight},
    {"LedToRightC", Side::kRight},
    {"CrestColourLeft", Side::kLeft},
    {"CrestColourRight", Side::kRight},
    {"LedFinishLeft", Side::kLeft, LedColour::Map::kFinishLedColours},
    {"LedFinishLeftToRight", Side::kRight, LedColour::Map::kFinishLedColours},
};

}  // namespace

void bindDriverClips(ClipFactory& clips, Shell& shell) {
  // The wrapper passes the shell on by reference instead of copying it, so the shell must outlive
  // the factory's use of these bindings.
  const auto app = std::ref(shell);
  clips.bind<MainDriver>("MainDriver", app);
  clips.bind<CardHolder>("CardHolderLeft", app, Side::kLeft);
  clips.bind<CardHolder>("CardHolderRight", app, Side::kRight);
  clips.bind<BeltAura>("BeltAura", app);
  clips.bind<FormCrest>("FormCrest", app);
  // The only class here that is made without the shell.
  clips.bind<FinishShow>("FinishShow");
  clips.bind<DaybreakMark>("DaybreakMark", app);
  for (const ColourClip& colour : kColourClips) {
    clips.bind<LedColour>(colour.symbol, app, colour.side, colour.map);
  }

  // The blank unit is the base class itself, so it behaves by the defaults of DriverUnit. A change
  // to those defaults therefore changes the blank unit directly.
  clips.bind<DriverUnit>(unit::kBlank, app);
  clips.bind<TregrounpasloukUnit>(unit::kTregrounpaslouk, app);
  clips.bind<YilpaskeltUnit>(unit::kYilpaskelt, app);
  clips.bind<TregroufestulsainUnit>(unit::kTregroufestulsain, app);
  clips.bind<PlonturfaUnit>(unit::kPlonturfaUnit, app);
  clips.bind<BomikuUnit>(unit::kBomikuUnit, app);

  clips.bind<SummonCardButton>("SummonCardButton", app);
  clips.bind<YilpaskeltCore>("YilpaskeltCore", app);
  clips.bind<TregroufestulsainCore>("TregroufestulsainCore", app);
  clips.bind<PlonturfaCreature>("PlonturfaCreature", app);
  clips.bind<BomikuUnitBody>("BomikuUnitBody", app);
  clips.bind<XtroultdilButton>("XtroultdilButton", app);
  clips.bind<UnitAura>("UnitAura", app);
}

}  // namespace beltsim
