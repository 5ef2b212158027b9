/*
 * Each thread takes a job from one mailbox, decodes and halves the picture, and posts the outcome
 * to the other. Failures travel the same way, as a result without textures, so that every job
 * taken is answered.
 */
#include "backends/sdl/picture_decoder.h"

#include <algorithm>
#include <new>
#include <utility>

#include "backends/sdl/crew.h"

namespace beltsim {

PictureDecoder::PictureDecoder(std::function<void()> wake, DecoderTools tools)
    : wake_(std::move(wake)), tools_(std::move(tools)) {
  // The threads are the last member, so they are stopped and joined before the mailboxes and tools
  // they use are destroyed.
  while (threads_.size() < usefulThreadCount()) {
    threads_.emplace_back(std::bind_front(&PictureDecoder::work, this));
  }
}

void PictureDecoder::work(const std::stop_token& closing) {
  while (const auto job = jobs_.await(closing)) {
    results_.post(decode(*job));
    // Only after the post, so that whoever is woken finds the result there.
    wake_();
  }
}

DecodedPicture PictureDecoder::decode(const Job& job) const {
  const Picture& picture = *job.picture;
  const auto shortOfMemory = [&picture] {
    return DecodedPicture{.picture = &picture, .failure = describe(VP8_STATUS_OUT_OF_MEMORY)};
  };
  try {
    const int width = std::max(job.width, Layer::kLeastSize);
    // Keeps the proportions, rounded to the nearest pixel: 300 by 200 at width 100 gives (20000 +
    // 150) / 300 = 67.
    const int height = std::max((picture.pixelHeight * width + picture.pixelWidth / 2) / picture.pixelWidth,
                                Layer::kLeastSize);
    Bitmap bitmap = tools_.makeBitmap(width, height);
    if (!bitmap) return shortOfMemory();
    const VP8StatusCode status = decodePicture(picture, pixelsOf(*bitmap), tools_.decodeWebP);
    if (status != VP8_STATUS_OK) return {.picture = &picture, .failure = describe(status)};
    return {.picture = &picture, .textures = withHalves(std::move(bitmap), job.halvings)};
  } catch (const std::bad_alloc&) {
    // Where a texture lists the columns that it shows.
    return shortOfMemory();
  }
}

// A halving that finds no memory is left out: a smaller size is asked for again when it is wanted.
std::vector<Texture> PictureDecoder::withHalves(Bitmap bitmap, int halvings) const {
  std::vector<Bitmap> bitmaps;
  while (bitmap) {
    SDL_Surface& last = *bitmaps.emplace_back(std::move(bitmap));
    // The full size counts too, so two halvings end at three bitmaps.
    if (std::cmp_greater(bitmaps.size(), halvings) || std::min(last.w, last.h) <= Layer::kLeastSize) break;
    bitmap = tools_.makeBitmap((last.w + 1) / 2, (last.h + 1) / 2);
    if (bitmap && SDL_SoftStretchLinear(&last, nullptr, bitmap.get(), nullptr) != 0) bitmap.reset();
  }
  std::vector<Texture> textures;
  textures.reserve(bitmaps.size());
  for (Bitmap& each : bitmaps) textures.emplace_back(std::move(each));
  return textures;
}

}  // namespace beltsim
