#pragma once

#include <string>

#include "runtime/stage.h"

namespace beltsim {

// What an advertising service would be asked for.
struct BannerRequest {
  std::string unitId;
  int width = 0;  // in points
  int height = 0;
};

// The advert layer. No advertising service exists for this platform, so whatever unit is asked for, it shows
// the library's house banner at the top right, above the whole movie.
class Adverts {
 public:
  explicit Adverts(Stage& stage) : stage_(stage) {}

  void initialise();
  // Takes the place of any banner already shown. Does nothing before initialise().
  void showBanner(const BannerRequest& request);

 private:
  Stage& stage_;
  Clip* banner_ = nullptr;
};

}  // namespace beltsim
