#pragma once

namespace beltsim {

// Whether the belt counts as transformed, and whether its finish is armed.
struct FlagPair {
  bool isHenshin = false;
  bool isFinish = false;
};

}  // namespace beltsim
