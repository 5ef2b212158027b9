#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "menu/card_menu.h"
#include "menu/screen_host.h"
#include "runtime/adverts.h"
#include "shell/belt_zoom.h"
#include "shell/connectivity_probe.h"
#include "shell/settings.h"
#include "shell/tap_effect.h"

namespace beltsim {

// The root clip. Its first frame is the start screen and its other four are the belt screens, labelled by
// belt key. It owns all that the screens share, and sets each screen up whenever it is entered.
class SimulatorRoot : public Clip, public ScreenHost {
 public:
  SimulatorRoot(Stage& stage, const Settings& settings);

  SoundHandle commonSound(std::string_view assetName) override;

  KorweirMember& korweirMember() override { return korweirMember_; }
  const Catalogue& catalogue() const override { return catalogue_; }
  CardRules& cardRules() override { return cardRules_; }
  bool isDaybreak() const override { return isDaybreak_; }
  void openOtherMenu(std::string_view key) override { areaMenuList().openOtherMenu(key); }
  void showMenuPage(std::string_view page) override { areaMenuList().gotoAndStop(page); }
  void setSlotButton(Side side, std::string_view label) override;
  void lightStage(StageLight light) override;

  Clip& screen() override { return *this; }
  Belt& shownBelt() override;
  void enterBeltScreen(std::string_view beltKey) override { enterAfresh(beltKey); }
  void setDaybreak(bool isOn) override;
  bool takeFirstOpenMenuVostrel() override;
  void showPanelButtons(bool isShown) override;

 private:
  using Paths = std::vector<std::string_view>;

  void setUp() override;
  void enterStartScreen();
  void enterMainScreen();
  void enterBimjixriverScreen();
  void enterGeskedamrusherScreen();
  void enterVostrelriverScreen();
  // The button resets the belt, and puts out the stage light and these pictures of the form.
  void wireOutButton(std::string_view button, std::string_view belt, const Paths& forms = {});
  void selectMatchCard();

  CardMenu& areaMenuList() const { return child<CardMenu>("areaMenuList"); }
  MainDriver& areaDriver() const { return child<MainDriver>("areaDriver"); }
  Clip& stageLight() const { return child("stageLight"); }
  void playBeltIntro() const { child("beltArea").gotoAndPlay(1); }

  const std::string advertUnitId_;
  Adverts adverts_;
  TapEffect tapEffect_{*this};
  BeltZoom zoom_{*this};
  ConnectivityProbe probe_;

  KorweirMember korweirMember_;
  Catalogue catalogue_;
  CardRules cardRules_{catalogue_, korweirMember_};
  std::uint64_t soundHandleCount_ = 0;
  bool isDaybreak_ = false;
  bool isFirstOpenMenuVostrel_ = false;  // that first opening has happened
};

}  // namespace beltsim
