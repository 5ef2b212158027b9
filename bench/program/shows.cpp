/*
 * Builds the scripts of 39 shows: three for the other belts and one for each pairing of six units
 * with six weapons on the main belt. Each set-up starts by choosing its belt, which makes it
 * independent of the show before.
 */
#include "program/shows.h"

namespace beltsim {
namespace {

// Like card(), it ends in a space so that fragments can be joined. "Bimjix" gives "beltButton
// menuItemBimjix 400 ".
std::string belt(const std::string& item) { return "beltButton menuItem" + item + " 400 "; }

std::string card(const std::string& page, const std::string& name) {
  return "selectCardLeft.activeButton menuSelect" + page + " cardGrid." + name + " ";
}

Show mainBeltShow(const std::string& unit, const std::string& weapon) {
  std::string setUp = belt("Tregroun") + "displayHenshinUnit menuItem" + unit + " 500 ";
  if (unit == "Plonturfa") setUp += "urfaActive 300 urfaActive 300 ";
  // This unit transforms only with its own card.
  const char* right =
      unit == "Bomiku" ? "menuSelectSpecial cardGrid.bomiku" : "menuSelectVehicle cardGrid.meifrogoul";
  // A card is chosen for the left side first, then one for the right. The set-up ends without a
  // space, as a caller that joins it to the performance adds one.
  setUp += "displayHenshinWeapon menuItem" + weapon + " " + card("Insect", "troultdil1") +
           "selectCardRight.activeButton " + right +
           " activeLeftOver activeLeftOver activeRightOver activeRightOver 300";
  // The third tap comes about 300 ms after the second, while the first has 3 seconds to itself.
  return {unit + " with " + weapon, setUp,
          "activeLeftHiddenButton 3000 activeLeftHiddenButton 300 activeLeftHiddenButton 3000"};
}

}  // namespace

std::vector<Show> allShows() {
  const std::string heroBelt = belt("Vostrelriver") + "displayVostrelWeapon menuItemVostrelMagnum ";
  std::vector<Show> shows = {
      {"the scanning belt",
       belt("Bimjix") + card("Insect", "troultdil1") +
           "areaBimjixriver.areaCard 300 areaBimjixriver.areaCard 1500",
       "areaLever 9000 areaLever 300 areaLever 7000"},
      {"the card-base belt", belt("Geskedamrusher") + card("Insect", "troultdil1") + "cardSet 300",
       "changemodeRB.activeButton 4000 changemodeRB.finishButton 300 changemodeRB.activeButton 4000"},
      {"the past-hero belt",
       heroBelt + card("Vostrel", "vostrelEX") + "vostrelDriver.areaCard vostrelDriver.areaCard 300",
       "buttonLeftOver 5000 buttonLeftOver 300 buttonLeftOver 6000"},
  };
  // These go last on purpose of order: measureSound() takes the final show's set-up and then taps
  // activeLeftHiddenButton, which the main belt's performances use.
  for (const char* unit :
       {"Tregrounpaslouk", "Yilpaskelt", "Tregroufestulsain", "Geskedamdriver", "Plonturfa", "Bomiku"}) {
    for (const char* weapon : {"Extregrounpaslouk", "Rakplouzuk", "Tiltwomriser", "Tiltwomriserfroumrark",
                               "Tregroungun", "Tregroutornado"}) {
      shows.push_back(mainBeltShow(unit, weapon));
    }
  }
  return shows;
}

}  // namespace beltsim
