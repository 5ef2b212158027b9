#pragma once

#include <array>
#include <complex>
#include <cstddef>
#include <utility>

#include "bake/sound/signal.h"

namespace beltsim::studio {

inline constexpr std::size_t kFourierSize = 1024;
inline constexpr std::size_t kBins = kFourierSize / 2;

using Complex = std::complex<float>;
using Spectrum = std::array<Complex, kFourierSize>;

// The operator of std::complex looks after infinities, at several times the cost.
inline Complex times(Complex a, Complex b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

// The fast Fourier transform of one size, in place. Making one works out its tables, so it is worth keeping.
class Fourier {
 public:
  Fourier() {
    for (std::size_t i = 0; i < kBins; ++i) roots_[i] = std::polar<float>(1, -kTurn * i / kFourierSize);
    for (std::size_t i = 1; i < kFourierSize; ++i) reversed_[i] = reversed_[i / 2] / 2 + i % 2 * kBins;
  }

  void transform(Spectrum& values) const {
    for (std::size_t i = 0; i < kFourierSize; ++i) {
      if (i < reversed_[i]) std::swap(values[i], values[reversed_[i]]);
    }
    for (std::size_t half = 1, stride = kBins; half < kFourierSize; half *= 2, stride /= 2) {
      for (std::size_t block = 0; block < kFourierSize; block += 2 * half) {
        for (std::size_t i = 0; i < half; ++i) {
          const Complex even = values[block + i];
          const Complex odd = times(values[block + i + half], roots_[i * stride]);
          values[block + i] = even + odd;
          values[block + i + half] = even - odd;
        }
      }
    }
  }

 private:
  std::array<Complex, kBins> roots_;
  std::array<std::size_t, kFourierSize> reversed_{};
};

}  // namespace beltsim::studio
