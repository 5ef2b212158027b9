#pragma once

#include <memory>

namespace beltsim {

// A deleter that takes no room in its pointer.
template <auto release>
struct ReleaseWith {
  void operator()(auto* object) const { release(object); }
};

// An object of a C library, given back through that library's own function.
template <typename Object, auto release>
using Owned = std::unique_ptr<Object, ReleaseWith<release>>;

}  // namespace beltsim
