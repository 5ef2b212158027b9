#include "catalogue/markers.h"

#include "catalogue/words.h"

namespace beltsim {
namespace {

constexpr std::string_view kNumberTenFamily =
    "fisvlirk toltsumsta fenehund vlairmas tultmipesk peiyaisslo vloukrand gorkloult";

}  // namespace

std::string stripMarkers(std::string_view name, std::span<const std::string_view> markers) {
  std::string stripped(name);
  for (const std::string_view marker : markers) {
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

bool isNumberTenCard(std::string_view name) { return hasWord(kNumberTenFamily, stripMarkers(name)); }

}  // namespace beltsim
