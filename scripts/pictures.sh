#!/usr/bin/env bash
# Remakes the README's pictures by playing the real program through the replay tool.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/setup.sh

packages+=(webp)
install_packages
build release beltsim-replay

shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"' EXIT

# picture NAME WIDTH STEP...: from the main screen on, a number waits that many milliseconds and a path is tapped.
picture() {
  local name=$1 width=$2 step answers
  shift 2
  answers=$({
    for step in 3000 playButton 2000 "$@"; do
      if [[ $step =~ ^[0-9]+$ ]]; then echo "wait $step"; else echo "tap $step"; fi
    done
    echo "shot $shot"
  } | build/release/beltsim-replay)
  if grep '^error' <<<"$answers" >&2; then exit 1; fi
  cwebp -quiet -q 80 -sharp_yuv -resize "$width" 0 "$shot" -o "docs/pictures/$name.webp"
}

pair=(selectCardLeft troultdil1 matchCard activeLeftOver activeLeftOver activeRightOver activeRightOver 4000)

picture main 1280 "${pair[@]}" activeLeftHiddenButton 3300
picture cards 640 selectCardLeft menuSelectAnimal 1000
picture unit 640 displayHenshinUnit menuItemYilpaskelt displayHenshinWeapon menuItemTregroutornado 1000 \
  areaWeapon.tornado lindbrovle "${pair[@]}"
picture scanning 640 beltButton menuItemBimjix selectCardLeft menuSelectOccult sloxvokix areaCard 2500 areaCard 1000 \
  areaLever 2000
picture card-base 640 beltButton menuItemGeskedamrusher selectCardLeft jouskefen cardSet 3000 \
  changemodeRB.activeButton 1800
picture past-hero 640 beltButton menuItemVostrelriver selectCardLeft areaMenuList.vostrel vostrelDriver.areaCard \
  vostrelDriver.areaCard 1000 buttonLeftOver 2500
picture touch-panel 640 beltButton menuItemVostrelriver displayVostrelWeapon menuItemVostrelMagnum \
  displayHenshinWusral menuItemWusral21 1500 krekfreirButton gourkslenButton yaiserButton 900
