#include "backends/webp/decode_picture.h"

#include <webp/decode.h>

namespace beltsim {

Decoding decodePicture(const Picture& picture, const Pixels& pixels) {
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) return Decoding::kDamaged;
  const bool isScaled = pixels.width != picture.pixelWidth || pixels.height != picture.pixelHeight;
  config.options.use_scaling = isScaled ? 1 : 0;
  // A picture that a frame waits for comes sooner with its filtering done beside its decoding.
  config.options.use_threads = 1;
  config.options.scaled_width = pixels.width;
  config.options.scaled_height = pixels.height;
  config.output.colorspace = MODE_bgrA;
  config.output.is_external_memory = 1;
  const std::size_t rowBytes = pixels.stride * sizeof *pixels.first;
  config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(pixels.first), static_cast<int>(rowBytes),
                          rowBytes * pixels.height};
  switch (WebPDecode(picture.webp.data(), picture.webp.size(), &config)) {
    case VP8_STATUS_OK:
      return Decoding::kDone;
    case VP8_STATUS_OUT_OF_MEMORY:
      return Decoding::kShortOfMemory;
    default:
      return Decoding::kDamaged;
  }
}

}  // namespace beltsim
