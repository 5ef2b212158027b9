/*
 * Runs the screens of the application from the root clip. The constructor binds the clip classes,
 * and setUp() ties a cue and four belt labels to functions that prepare each screen as the
 * timeline reaches it. Those functions set the shared state, such as the menu page and the unit
 * name, play the opening sounds and wire the buttons. The remaining methods serve the clips that
 * were bound with a reference to this root.
 */
#include "shell/simulator_root.h"

#include <utility>

#include "devices/device_clips.h"
#include "devices/secondary_belt.h"
#include "driver/driver_clips.h"
#include "driver/led_labels.h"
#include "menu/menu_clips.h"
#include "shell/impact_cue.h"
#include "shell/quake.h"
#include "shell/splash_play_button.h"
#include "shell/voice_fade.h"

namespace beltsim {
namespace {

constexpr int kBannerWidth = 320;
constexpr int kBannerHeight = 50;
// The moment of the root's timeline at which the start screen is shown.
constexpr std::string_view kStartCue = "start";

}  // namespace

SimulatorRoot::SimulatorRoot(Stage& stage, const Settings& settings)
    : advertUnitId_(settings.advertUnitId), adverts_(stage), probe_(*this, settings.probeUrl) {
  stage.clips().bind<ImpactCue>("ImpactCue");
  stage.clips().bind<StrikeCue>("StrikeCue");
  stage.clips().bind<Quake>("Quake");
  stage.clips().bind<VoiceFade>("VoiceFade");
  bindDriverClips(stage.clips(), *this);
  bindDeviceClips(stage.clips(), *this);
  bindMenuClips(stage.clips(), *this);
}

void SimulatorRoot::setUp() {
  atCue(kStartCue, [this] { enterStartScreen(); });
  // Whichever way a screen is entered, it comes up with no unit.
  const auto entry = [this](void (SimulatorRoot::*enter)()) {
    // `enter` is captured by value, since the handler runs long after the call to entry() has
    // ended.
    return [this, enter] {
      korweirMember_.unitName.clear();
      (this->*enter)();
    };
  };
  atLabel(belt::kTregroun, entry(&SimulatorRoot::enterMainScreen));
  atLabel(belt::kBimjixriver, entry(&SimulatorRoot::enterBimjixriverScreen));
  atLabel(belt::kGeskedamrusher, entry(&SimulatorRoot::enterGeskedamrusherScreen));
  atLabel(belt::kVostrelriver, entry(&SimulatorRoot::enterVostrelriverScreen));
}

// The catalogue comes last: if the library lacks one of its sounds, all the rest is already working.
void SimulatorRoot::enterStartScreen() {
  auto& playButton = child<SplashPlayButton>("playButton");
  playButton.onTap([this, &playButton] {
    // Until the button is ready a tap does nothing, and it can simply be tapped again.
    if (playButton.isReady()) enterBeltScreen(belt::kTregroun);
  });
  tapEffect_.start();
  probe_.start();
  catalogue_.load(*this);
}

void SimulatorRoot::enterMainScreen() {
  adverts_.initialise();
  adverts_.showBanner({advertUnitId_, kBannerWidth, kBannerHeight});
  playBeltIntro();
  play(commonSound("tregroDriverSoundClass"));
  areaDriver().areaLed().gotoAndStop(led::kOpenDriver);
  cardRules_.forgetCardTypes();
  korweirMember_.menuSelect = page::kFirst;
  Clip& matchCard = child("matchCard");
  matchCard.onTap([this, &matchCard] {
    matchCard.gotoAndPlay(label::kActive);
    selectMatchCard();
  });
}

// The card menu keeps the page that it last showed.
void SimulatorRoot::enterBimjixriverScreen() { wireOutButton("bimjixrivirOut", "areaBimjixriver"); }

void SimulatorRoot::enterGeskedamrusherScreen() {
  // Unlike the Bimjixriver screen, this one always opens the menu at its first page.
  korweirMember_.menuSelect = page::kFirst;
  play(commonSoundNeo("geskedamrusherStartSound"));
  playBeltIntro();
  wireOutButton("geskedamrusherOut", "areaGesDriver", {"areaForm", "areaFormOver"});
}

void SimulatorRoot::enterVostrelriverScreen() {
  korweirMember_.menuSelect = page::kFirst;
  // Cleared on each entry, so takeFirstOpenMenuVostrel() can answer true once per visit.
  isFirstOpenMenuVostrel_ = false;
  zoom_.start();
  play(commonSoundNeo("vostrelDriverSound"));
  wireOutButton("vostrelriverOut", "areaZaiskbrirriver");
}

void SimulatorRoot::wireOutButton(std::string_view button, std::string_view belt, const Paths& forms) {
  // The handler outlives this call. It copies `forms`, but `belt` is only a view, so its text must
  // last as long as the handler; the callers pass literals.
  child(button).onTap([this, belt, forms] {
    child<SecondaryBelt>(belt).beltOutReset();
    for (const std::string_view form : forms) child(form).gotoAndStop(label::kNone);
    stageLight().gotoAndStop(label::kNone);
  });
}

void SimulatorRoot::selectMatchCard() {
  const auto partner = cardRules_.findPartner(areaDriver().getUnitDriver().isModeSpecial());
  // Without a partner nothing is selected, though the tap has already started the button's
  // animation.
  if (partner) areaMenuList().selectAndPlayCardSummon(partner->name, partner->side);
}

SoundHandle SimulatorRoot::commonSound(std::string_view assetName) {
  const SoundAsset* asset = stage().library().sound(assetName);
  // A sound that the library lacks gives an empty handle and uses up no number. Each handle made
  // here gets the next number, even for the same asset.
  return asset == nullptr ? SoundHandle() : SoundHandle(*asset, ++soundHandleCount_);
}

void SimulatorRoot::setSlotButton(Side side, std::string_view label) {
  child(bySide(side, "selectCardLeft", "selectCardRight")).gotoAndStop(label);
}

void SimulatorRoot::lightStage(StageLight light) { stageLight().gotoAndPlay(labelOf(light)); }

Belt& SimulatorRoot::shownBelt() {
  for (const auto& placed : children()) {
    // The first child that is a Belt wins, in the order of children(). On a screen without one,
    // such as the start screen before any belt is placed, the search falls through to the throw.
    if (auto* belt = dynamic_cast<Belt*>(placed.get())) return *belt;
  }
  throw std::runtime_error("this screen has no belt");
}

void SimulatorRoot::setDaybreak(bool isOn) {
  areaDriver().changeDaybreakSkin(isOn);
  playBeltIntro();
  // Set last, so playBeltIntro() still runs with the old value of isDaybreak_.
  isDaybreak_ = isOn;
}

bool SimulatorRoot::takeFirstOpenMenuVostrel() {
  // The belt is compared first, so a call on another belt leaves the flag alone. On Vostrelriver
  // the first call finds false, sets the flag and returns true; later calls return false until the
  // screen is entered again.
  return korweirMember_.henshinBelt == belt::kVostrelriver && !std::exchange(isFirstOpenMenuVostrel_, true);
}

void SimulatorRoot::showPanelButtons(bool isShown) {
  child("vostrelriverOut").setVisible(!isShown);
  child("selectCardLeft").setVisible(!isShown);
  // The zoom toggle appears as the other two buttons go. Hiding the panel also brings the belt
  // back to normal size, because offer(false) ends the zoom.
  zoom_.offer(isShown);
}

}  // namespace beltsim
