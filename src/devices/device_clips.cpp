/*
 * Ties symbol names to the classes that drive them, together with the arguments each class is
 * bound with. Most bindings carry the shell, two carry nothing, and two add a set of voices to it.
 */
#include "devices/device_clips.h"

#include <functional>

#include "devices/bimjixriver/bimjixriver_belt.h"
#include "devices/bimjixriver/bimjixriver_slot.h"
#include "devices/geskedamrusher/geskedamrusher_belt.h"
#include "devices/geskedamrusher/geskedamrusher_form.h"
#include "devices/gun/tregroungun_open_part.h"
#include "devices/gun/tregroungun_weapon.h"
#include "devices/magnum/vostrel_magnum_gun.h"
#include "devices/phone/rakplouzuk_weapon.h"
#include "devices/riser_weapon/riser_weapon.h"
#include "devices/stojelriser/stojelriser_body.h"
#include "devices/stojelriser/stojelriser_card_holder.h"
#include "devices/stojelriser/stojelriser_unit.h"
#include "devices/sword/extregropaslouk_weapon.h"
#include "devices/tornado/tregrountornado_part.h"
#include "devices/tornado/tregrountornado_weapon.h"
#include "devices/vostrelriver/vostrel_card_holder.h"
#include "devices/vostrelriver/vostrel_form.h"
#include "devices/vostrelriver/vostrelriver_belt.h"
#include "devices/wusral/wusral_panel.h"

namespace beltsim {

void bindDeviceClips(ClipFactory& clips, Shell& shell) {
  // The wrapper passes the shell on as a reference even where arguments are taken by value, so
  // binding makes no second Shell.
  const auto app = std::ref(shell);

  // The scanning belt.
  clips.bind<BimjixriverBelt>("BimjixriverBelt", app);
  // A plain Clip that reports one cue, so it is bound without the shell. The belt fetches both its
  // slots as this type to hang onPushedIn on them.
  clips.bind<BimjixriverSlot>("BimjixriverSlot");

  // The card-base belt.
  clips.bind<GeskedamrusherBelt>("GeskedamrusherBelt", app);
  // The belt fetches this clip as GeskedamrusherCardBase and calls it directly, so the symbol and
  // the class have to stay paired.
  clips.bind<GeskedamrusherCardBase>("GeskedamrusherCardBase", app);
  clips.bind<GeskedamrusherForm>("GeskedamrusherForm", app);

  // The past-hero belt, its add-ons and its gun.
  clips.bind<VostrelriverBelt>("VostrelriverBelt", app);
  clips.bind<VostrelDriverBody>("VostrelDriverBody", app);
  clips.bind<VostrelCardHolder>("VostrelCardHolder", app);
  clips.bind<VostrelForm>("VostrelForm", app);
  clips.bind<StojelriserUnit>(unit::kStojelriser, app);
  clips.bind<StojelriserBody>("StojelriserBody", app);
  clips.bind<StojelriserCardHolder>("StojelriserCardHolder", app);
  clips.bind<WusralPanel>("WusralPanel", app);
  clips.bind<VostrelMagnumGun>("VostrelMagnumGun", app);

  // The weapons of the main screen.
  clips.bind<TregroungunWeapon>("TregroungunWeapon", app);
  clips.bind<TregroungunOpenPart>("TregroungunOpenPart", app);
  clips.bind<TregrountornadoWeapon>("TregrountornadoWeapon", app);
  clips.bind<TregrountornadoPart>("TregrountornadoPart");
  clips.bind<ExtregropasloukWeapon>("ExtregropasloukWeapon", app);
  // One class serves two symbols, and the voices passed here are what tells the two bindings
  // apart.
  clips.bind<RiserWeapon>("TiltwomriserWeapon", app, kTiltwomriserVoices);
  clips.bind<RiserWeapon>("TiltwomriserfroumrarkWeapon", app, kTiltwomriserfroumrarkVoices);
  clips.bind<RakplouzukWeapon>("RakplouzukWeapon", app);
}

}  // namespace beltsim
