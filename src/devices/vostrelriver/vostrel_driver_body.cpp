/*
 * Shuts and opens the doors, and copies the holder's label to the sign every frame, so the sign
 * follows the holder without being told.
 */
#include "devices/vostrelriver/vostrel_driver_body.h"

#include <utility>

namespace beltsim {
namespace {

constexpr std::string_view kDoors[] = {"vostrelDoor1", "vostrelDoor2"};

}  // namespace

void VostrelDriverBody::setUp() {
  onEveryFrame([this] { showState(); });
}

void VostrelDriverBody::showState() const { child("cardSign").gotoAndStop(areaCard().currentLabel()); }

void VostrelDriverBody::openDoors() {
  // Later calls leave the doors alone until reset() clears the flag.
  if (std::exchange(isOpenDoor_, true)) return;
  for (const std::string_view door : kDoors) activate(door);
}

void VostrelDriverBody::reset() {
  for (const std::string_view door : kDoors) rest(door);
  isOpenDoor_ = false;
  areaCard().gotoAndStop(label::kNone);
}

}  // namespace beltsim
