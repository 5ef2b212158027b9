/*
 * Runs a pool of threads that turn WebP pictures into rows of 32-bit bitmaps. Each thread takes a
 * job, decodes at the width asked for, halves the result a few times, posts it and only then calls
 * the wake function, so whoever wakes finds it there. A failed decode is posted too, without
 * bitmaps.
 */
#include "runtime/sdl/picture_decoder.h"

#include <webp/decode.h>

#include <algorithm>
#include <utility>

namespace beltsim {
namespace {

constexpr unsigned kMostThreads = 8;
constexpr int kHalvings = 3;

Bitmap makeBitmap(int width, int height) {
  return Bitmap(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_BGRA32));
}

Bitmap decode(const Picture& picture, int width, bool premultiply) {
  // Rounds to the nearest row, but never down to none: 1000 by 333 at width 500 gives (166500 +
  // 500) / 1000 = 167.
  const int height = std::max((picture.pixelHeight * width + picture.pixelWidth / 2) / picture.pixelWidth, 1);
  Bitmap bitmap = makeBitmap(width, height);
  WebPDecoderConfig config;
  if (!bitmap || !WebPInitDecoderConfig(&config)) return nullptr;
  config.options.use_scaling = width != picture.pixelWidth;
  config.options.scaled_width = width;
  config.options.scaled_height = height;
  config.output.colorspace = premultiply ? MODE_bgrA : MODE_BGRA;
  // WebP writes straight into the surface, which keeps the memory, so there is no decoder buffer
  // to free.
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {static_cast<std::uint8_t*>(bitmap->pixels), bitmap->pitch,
                          static_cast<std::size_t>(bitmap->pitch) * height};
  if (WebPDecode(picture.webp.data(), picture.webp.size(), &config) != VP8_STATUS_OK) return nullptr;
  return bitmap;
}

Bitmap halve(SDL_Surface& whole) {
  Bitmap half = makeBitmap((whole.w + 1) / 2, (whole.h + 1) / 2);
  if (!half || SDL_SoftStretchLinear(&whole, nullptr, half.get(), nullptr) != 0) return nullptr;
  return half;
}

std::vector<Bitmap> withHalves(Bitmap bitmap) {
  std::vector<Bitmap> bitmaps;
  while (bitmap) {
    SDL_Surface& last = *bitmaps.emplace_back(std::move(bitmap));
    // 800 by 600 is followed by 400 by 300, 200 by 150 and 100 by 75. A failed halving only ends
    // the row early.
    bitmap = bitmaps.size() <= kHalvings && std::min(last.w, last.h) > 2 ? halve(last) : nullptr;
  }
  return bitmaps;
}

}  // namespace

PictureDecoder::PictureDecoder(bool premultiply, std::function<void()> wake)
    : premultiply_(premultiply), wake_(std::move(wake)) {
  // The core count may be reported as 0 when it is unknown.
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, kMostThreads);
  while (threads_.size() < count) threads_.emplace_back(std::bind_front(&PictureDecoder::work, this));
}

void PictureDecoder::work(const std::stop_token& closing) {
  while (const auto job = jobs_.await(closing)) {
    results_.post({job->picture, withHalves(decode(*job->picture, job->width, premultiply_))});
    wake_();
  }
}

}  // namespace beltsim
