#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace beltsim {

enum class AssetKind { kSound, kPicture, kClipSheet };

// What the pack says about an asset besides its bytes. Each kind fills in its own fields.
struct AssetFacts {
  std::uint32_t samples = 0;
  Rect bounds;
  int pixelWidth = 0;
  int pixelHeight = 0;
  bool isOpaque = false;
  float capitalHeight = 0;
};

// The result of a job.
struct Baked {
  std::vector<std::uint8_t> bytes;
  AssetFacts facts;
};

// One asset to be made. `make` is called only when the cache holds nothing for the recipe, and on any
// thread, beside other jobs. It refuses a bad asset by throwing; the bake adds the source and the name.
struct Job {
  AssetKind kind = AssetKind::kSound;
  std::string name;    // a sound's key, or a picture's or clip sheet's name
  std::string source;  // the file to look at when it is refused, with the line if there is one
  std::string recipe;  // everything that the result depends on, apart from the code that makes it
  std::function<Baked()> make;
};

// A refusal, worded for the person who edits the asset.
class BakeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  BakeError(const std::string& source, const std::string& name, const std::string& why)
      : std::runtime_error(source + ": " + name + ": " + why) {}
};

}  // namespace beltsim
