#pragma once

#include <webp/decode.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "runtime/assets.h"
#include "runtime/compositor.h"

namespace beltsim {

// libwebp's own decoding, or a stand-in that fails as a test wants it to.
using WebPDecoding =
    std::function<VP8StatusCode(const std::uint8_t* data, std::size_t size, WebPDecoderConfig* config)>;

// Fills the pixels with the picture, scaled to fit. The colours are premultiplied, so that they can be
// filtered without dark fringes. Gives libwebp's answer, VP8_STATUS_OK when the pixels are whole.
VP8StatusCode decodePicture(const Picture& picture, const Pixels& pixels,
                            const WebPDecoding& decode = WebPDecode);

// What went wrong, in a few words for the log.
std::string_view describe(VP8StatusCode status);

}  // namespace beltsim
