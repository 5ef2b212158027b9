#pragma once

#include <string_view>

#include "devices/vostrelriver/vostrelriver_belt.h"
#include "driver/main_driver.h"
#include "menu/screen_host.h"
#include "state/toy_clip.h"

namespace beltsim {

// A pop-up or a bar button: a clip that works on the other clips of the screen.
class MenuClip : public ToyClip {
 public:
  explicit MenuClip(ScreenHost& host) : ToyClip(host), host_(host) {}

 protected:
  ScreenHost& host() const { return host_; }

  MainDriver& mainDriver() const { return onScreen<MainDriver>("areaDriver"); }
  VostrelriverBelt& vostrelriverBelt() const { return onScreen<VostrelriverBelt>("areaZaiskbrirriver"); }

 private:
  ScreenHost& host_;
};

}  // namespace beltsim
