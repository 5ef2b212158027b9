/*
 * Strips the markers before looking for a whole word, so "toltsumstaPR" counts just as
 * "toltsumsta" does.
 */
#include "catalogue/number_ten.h"

#include "catalogue/markers.h"
#include "runtime/text.h"

namespace beltsim {

namespace {

constexpr std::string_view kNumberTenFamily =
    "fisvlirk toltsumsta fenehund vlairmas tultmipesk peiyaisslo vloukrand gorkloult";

}  // namespace

bool isNumberTenCard(std::string_view name) { return hasWord(kNumberTenFamily, stripMarkers(name)); }

}  // namespace beltsim
