#pragma once

#include <array>
#include <string_view>

// The values of a card's cardType.
namespace beltsim::category {

inline constexpr std::string_view kInsect = "insect";
inline constexpr std::string_view kVehicle = "vehicle";
inline constexpr std::string_view kJob = "job";
inline constexpr std::string_view kAnimal = "animal";
inline constexpr std::string_view kArtifact = "artifact";
inline constexpr std::string_view kPlant = "plant";
inline constexpr std::string_view kOccult = "occult";
inline constexpr std::string_view kAncient = "ancient";
inline constexpr std::string_view kCosmic = "cosmic";
inline constexpr std::string_view kFantastic = "fantastic";

// In catalogue order.
inline constexpr std::array kAll = {kInsect, kVehicle, kJob,     kAnimal, kArtifact,
                                    kPlant,  kOccult,  kAncient, kCosmic, kFantastic};

}  // namespace beltsim::category

// A card's originType is one of these two, or else its category.
namespace beltsim::origin {

inline constexpr std::string_view kVostrel = "vostrel";  // a past hero
inline constexpr std::string_view kSpecial = "special";

}  // namespace beltsim::origin
