#pragma once

#include <bit>
#include <cstdint>

namespace beltsim {

// So many numbers are worked on at once.
inline constexpr int kBatch = 8;
using Floats [[gnu::vector_size(4 * kBatch)]] = float;
using Ints [[gnu::vector_size(4 * kBatch)]] = std::int32_t;
using Words [[gnu::vector_size(4 * kBatch)]] = std::uint32_t;

// Pixels side by side, with each channel widened to 16 bits so that it can be multiplied. Factors are held in
// the same form, in 256ths.
class PixelBatch {
 public:
  static constexpr std::uint32_t kOne = 256;

  static PixelBatch unpack(Words pixels) { return {pixels & kLowBytes, pixels >> 8 & kLowBytes}; }
  // A factor for each pixel.
  static PixelBatch perPixel(Words factors) { return {factors | factors << 16, factors | factors << 16}; }
  // A factor for each channel.
  static PixelBatch perChannel(std::uint32_t red, std::uint32_t green, std::uint32_t blue,
                               std::uint32_t alpha) {
    return {Words{} + (blue | red << 16), Words{} + (green | alpha << 16)};
  }

  // A channel that a sum has made overflow comes out at its brightest.
  Words pack() const { return capped(blueRed_) | capped(greenAlpha_) << 8; }

  PixelBatch operator+(const PixelBatch& other) const {
    return {blueRed_ + other.blueRed_, greenAlpha_ + other.greenAlpha_};
  }
  PixelBatch operator*(const PixelBatch& factor) const {
    return {rounded(blueRed_ * factor.blueRed_), rounded(greenAlpha_ * factor.greenAlpha_)};
  }
  // The colours that lie a share of the way to the other's. The differences may wrap; the sums do not.
  PixelBatch towards(const PixelBatch& other, const PixelBatch& share) const {
    return {rounded((blueRed_ << 8) + (other.blueRed_ - blueRed_) * share.blueRed_),
            rounded((greenAlpha_ << 8) + (other.greenAlpha_ - greenAlpha_) * share.greenAlpha_)};
  }

 private:
  using Channels [[gnu::vector_size(4 * kBatch)]] = std::uint16_t;

  static constexpr std::uint32_t kLowBytes = 0x00ff00ff;

  PixelBatch(Channels blueRed, Channels greenAlpha) : blueRed_(blueRed), greenAlpha_(greenAlpha) {}
  PixelBatch(Words blueRed, Words greenAlpha)
      : PixelBatch(std::bit_cast<Channels>(blueRed), std::bit_cast<Channels>(greenAlpha)) {}

  static Channels rounded(Channels product) { return (product + 128) >> 8; }
  static Words capped(Channels sum) { return std::bit_cast<Words>((sum | -(sum >> 8)) & 255); }

  Channels blueRed_;
  Channels greenAlpha_;
};

}  // namespace beltsim
