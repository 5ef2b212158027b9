/*
 * Sets up libwebp to decode a picture straight into the caller's pixels, scaling it when the sizes
 * differ, and turns libwebp's status codes into words.
 */
#include "backends/webp/decode_picture.h"

namespace beltsim {

VP8StatusCode decodePicture(const Picture& picture, const Pixels& pixels, const WebPDecoding& decode) {
  WebPDecoderConfig config;
  // libwebp gives false here when its header and its library disagree in version.
  if (!WebPInitDecoderConfig(&config)) return VP8_STATUS_INVALID_PARAM;
  const bool isScaled = pixels.width != picture.pixelWidth || pixels.height != picture.pixelHeight;
  config.options.use_scaling = isScaled ? 1 : 0;
  // A picture that a frame waits for comes sooner with its filtering done beside its decoding.
  config.options.use_threads = 1;
  config.options.scaled_width = pixels.width;
  config.options.scaled_height = pixels.height;
  config.output.colorspace = MODE_bgrA;
  // The pixels stay the caller's: libwebp writes into them and allocates no output buffer that
  // would need freeing here.
  config.output.is_external_memory = 1;
  // The stride counts pixels, but libwebp wants bytes: at four bytes a pixel, a stride of 100
  // makes rows of 400.
  const std::size_t rowBytes = pixels.stride * sizeof *pixels.first;
  config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(pixels.first), static_cast<int>(rowBytes),
                          rowBytes * pixels.height};
  return decode(picture.webp.data(), picture.webp.size(), &config);
}

std::string_view describe(VP8StatusCode status) {
  switch (status) {
    case VP8_STATUS_OK:
      return "decoded";
    case VP8_STATUS_OUT_OF_MEMORY:
      return "out of memory";
    case VP8_STATUS_INVALID_PARAM:
      return "refused its settings";
    case VP8_STATUS_BITSTREAM_ERROR:
      return "damaged data";
    case VP8_STATUS_UNSUPPORTED_FEATURE:
      return "an unsupported feature";
    case VP8_STATUS_SUSPENDED:
      return "suspended";
    case VP8_STATUS_USER_ABORT:
      return "aborted";
    case VP8_STATUS_NOT_ENOUGH_DATA:
      return "cut short";
  }
  return "an unknown failure";
}

}  // namespace beltsim
