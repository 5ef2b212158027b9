/*
 * Ties each menu symbol to the class that drives it, together with the screen host, side or wiring
 * that its constructor takes.
 */
#include "menu/menu_clips.h"

#include <functional>

#include "menu/card_grid.h"
#include "menu/card_menu.h"
#include "menu/card_mode_selector.h"
#include "menu/item_chooser.h"
#include "menu/notice_panel.h"
#include "menu/pop_up_button.h"
#include "menu/slot_button.h"
#include "menu/slot_glow.h"
#include "menu/unit_button.h"
#include "menu/vostrel_weapon_button.h"
#include "menu/weapon_button.h"
#include "menu/wusral_button.h"

namespace beltsim {

void bindMenuClips(ClipFactory& clips, ScreenHost& host) {
  // std::ref passes the host through the bindings as a reference and not a copy, so the clips work
  // on one shared ScreenHost, which has to outlive them.
  const auto app = std::ref(host);
  clips.bind<CardMenu>("CardMenu", app);
  // CardGrid derives from Clip and not from MenuClip, so it takes no host.
  clips.bind<CardGrid>("CardGrid");
  clips.bind<CardModeSelector>("CardModeSelector", app);
  clips.bind<ItemChooser>("ItemChooser", app);
  // One class serves both slots, and the side given here is what tells the two bindings apart.
  clips.bind<SlotGlow>("SlotButtonLeftGlow", app, Side::kLeft);
  clips.bind<SlotGlow>("SlotButtonRightGlow", app, Side::kRight);
  clips.bind<NoticePanel>("NoticePanel", app);

  clips.bind<PopUpButton>("BeltButton", app,
                          PopUpButton::Wiring{"activeButton", "areaChangeItem", ItemChooser::kDriverPage});
  clips.bind<PopUpButton>("NoticeButton", app,
                          PopUpButton::Wiring{"buttonNotice", "areaNoti", label::kActive});
  clips.bind<SlotButton>("SlotButtonLeft", app, Side::kLeft);
  clips.bind<SlotButton>("SlotButtonRight", app, Side::kRight);
  clips.bind<UnitButton>("UnitButton", app);
  clips.bind<WeaponButton>("WeaponButton", app);
  clips.bind<WusralButton>("WusralButton", app);
  clips.bind<VostrelWeaponButton>("VostrelWeaponButton", app);
}

}  // namespace beltsim
