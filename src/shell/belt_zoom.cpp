/*
 * Toggles the belt between normal and double size by taps on a button. Taps and a withdrawn offer
 * both go through setZoom(), which keeps button, weapon, handle taps and scale in step.
 */
#include "shell/belt_zoom.h"

#include "devices/vostrelriver/vostrelriver_belt.h"
#include "state/labels.h"

namespace beltsim {
namespace {

constexpr Point kZoomPoint{1020, 1100};
constexpr float kZoomFactor = 2;

}  // namespace

void BeltZoom::start() {
  isZoomDriver_ = false;
  wusralZoom().setVisible(false);
  wusralZoom().onTap([this] { setZoom(!isZoomDriver_); });
}

void BeltZoom::offer(bool isOffered) {
  wusralZoom().setVisible(isOffered);
  if (!isOffered) setZoom(false);
}

void BeltZoom::setZoom(bool isZoomed) {
  isZoomDriver_ = isZoomed;
  wusralZoom().gotoAndStop(label::activeIf(isZoomed));
  root_.child("areaVostrelWeapon").setVisible(!isZoomed);
  auto& belt = root_.child<VostrelriverBelt>("areaZaiskbrirriver");
  belt.takeHandleTaps(!isZoomed);
  scaleAroundPoint(belt, kZoomPoint, isZoomed ? kZoomFactor : 1);
}

void BeltZoom::scaleAroundPoint(Clip& clip, Point point, float factor) {
  if (!orig_) orig_ = clip.transform();
  // Always scales the first transform, so repeated calls do not add up and factor 1 restores it.
  // At factor 2, x 1000 moves to 1020 - 2 * 20 = 980.
  clip.setTransform(Matrix::scalingAbout(point, factor) * *orig_);
}

}  // namespace beltsim
