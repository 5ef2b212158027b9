#pragma once

#include "bake/sound/signal.h"

namespace beltsim::studio {

// A state-variable filter. It gives the low, middle and high part of its input at once, and stays
// stable while its frequency is swept.
class Filter {
 public:
  struct Bands {
    double low, middle, high;
  };

  Filter(double hertz, double q) : damping_(1 / q) { tune(hertz); }

  void tune(double hertz) {
    slope_ = std::tan(kTurn / 2 * hertz / kSampleRate);
    feedback_ = 1 / (1 + slope_ * (slope_ + damping_));
  }

  Bands step(double input) {
    const double high = (input + kAboveDenormals - (damping_ + slope_) * first_ - second_) * feedback_;
    const double middle = slope_ * high + first_;
    const double low = slope_ * middle + second_;
    first_ = slope_ * high + middle;
    second_ = slope_ * middle + low;
    return {low, middle * damping_, high};
  }

 private:
  static constexpr double kAboveDenormals = 1e-18;

  double damping_;
  double slope_ = 0;
  double feedback_ = 0;
  double first_ = 0;
  double second_ = 0;
};

}  // namespace beltsim::studio
