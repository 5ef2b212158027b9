#pragma once

namespace beltsim {

// Whether the belt counts as transformed, and whether its finish is armed. Make one with its fields named,
// `{.isHenshin = ..., .isFinish = ...}`: two bare flags in a row would trade places unseen.
struct FlagPair {
  bool isHenshin = false;
  bool isFinish = false;
};

}  // namespace beltsim
