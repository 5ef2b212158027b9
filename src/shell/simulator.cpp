/*
 * Binds the root's and the play button's classes by name on the stage, then adds the root, whose
 * class must be bound by then.
 */
#include "shell/simulator.h"

#include <functional>

#include "shell/simulator_root.h"
#include "shell/splash_play_button.h"

namespace beltsim {

Simulator::Simulator(const Library& library, const Platform& platform, const Settings& settings)
    : stage_(library, platform) {
  stage_.clips().bind<SimulatorRoot>("SimulatorRoot", std::ref(stage_), settings);
  stage_.clips().bind<SplashPlayButton>("SplashPlayButton");
  stage_.log().guard(kUncaughtError, [this] { stage_.top().addChild("SimulatorRoot"); });
}

}  // namespace beltsim
