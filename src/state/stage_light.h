#pragma once

#include <string_view>

#include "state/labels.h"

namespace beltsim {

// The two shows that light up the whole stage.
enum class StageLight { kTransformation, kFinish };

// The label of a show, in the stage's own light and in any clip that joins in.
constexpr std::string_view labelOf(StageLight light) {
  return light == StageLight::kTransformation ? label::kHenshin : label::kFinish;
}

}  // namespace beltsim
