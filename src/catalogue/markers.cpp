/*
 * Finds a marker at the end of a card name, or removes markers wherever they first occur, so
 * "toltsumstaPR" becomes "toltsumsta".
 */
#include "catalogue/markers.h"

namespace beltsim {

std::string stripMarkers(std::string_view name, std::span<const std::string_view> markers) {
  std::string stripped(name);
  for (const std::string_view marker : markers) {
    // Searches what earlier markers left over, not the original name.
    const std::size_t at = stripped.find(marker);
    if (at != std::string::npos) stripped.erase(at, marker.size());
  }
  return stripped;
}

std::string_view markerOf(std::string_view name) {
  for (const std::string_view marker : ALL_CARD_TYPE) {
    if (name.ends_with(marker)) return marker;
  }
  return {};
}

}  // namespace beltsim
