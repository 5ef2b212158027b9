/*
 * Adds one hidden banner to the stage's top, then scales, places and shows it on request.
 */
#include "runtime/adverts.h"

namespace beltsim {
namespace {

constexpr float kUnitsPerPoint = 2;
constexpr Point kHouseBannerPoints{320, 50};

}  // namespace

void Adverts::initialise() {
  if (banner_ != nullptr) return;
  banner_ = &stage_.top().addChild("HouseBanner", "banner");
  banner_->setVisible(false);
}

void Adverts::showBanner(const BannerRequest& request) {
  if (banner_ == nullptr) return;
  const auto width = static_cast<float>(request.width);
  const auto height = static_cast<float>(request.height);
  // A request of 320 by 50 points gives scale 1 and, at two units a point, an x of kStageWidth -
  // 640.
  banner_->setTransform({.a = width / kHouseBannerPoints.x,
                         .d = height / kHouseBannerPoints.y,
                         .tx = kStageWidth - width * kUnitsPerPoint});
  banner_->setVisible(true);
}

}  // namespace beltsim
