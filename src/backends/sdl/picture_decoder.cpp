#include "backends/sdl/picture_decoder.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <utility>

#include "backends/sdl/crew.h"
#include "backends/webp/decode_picture.h"

namespace beltsim {
namespace {

// A picture that found no memory is told of after this long, so that one asked for again at once is not
// tried over and over while nothing has had time to give memory back.
constexpr std::chrono::milliseconds kPauseWhenShort{30};

}  // namespace

PictureDecoder::PictureDecoder(std::function<void()> wake, BitmapMaker makeBitmap)
    : wake_(std::move(wake)), makeBitmap_(std::move(makeBitmap)) {
  while (threads_.size() < usefulThreadCount()) {
    threads_.emplace_back(std::bind_front(&PictureDecoder::work, this));
  }
}

void PictureDecoder::work(const std::stop_token& closing) {
  while (const auto job = jobs_.await(closing)) {
    DecodedPicture decoded = decode(*job);
    if (decoded.isShortOfMemory) std::this_thread::sleep_for(kPauseWhenShort);
    results_.post(std::move(decoded));
    wake_();
  }
}

DecodedPicture PictureDecoder::decode(const Job& job) const {
  const Picture& picture = *job.picture;
  const auto shortOfMemory = [&picture] {
    return DecodedPicture{.picture = &picture, .isShortOfMemory = true};
  };
  try {
    const int width = std::max(job.width, Layer::kLeastSize);
    const int height = std::max((picture.pixelHeight * width + picture.pixelWidth / 2) / picture.pixelWidth,
                                Layer::kLeastSize);
    Bitmap bitmap = makeBitmap_(width, height);
    if (!bitmap) return shortOfMemory();
    const Decoding decoding = decodePicture(picture, pixelsOf(*bitmap));
    if (decoding == Decoding::kDamaged) return {.picture = &picture};
    if (decoding == Decoding::kShortOfMemory) return shortOfMemory();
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
    if (std::cmp_greater(bitmaps.size(), halvings) || std::min(last.w, last.h) <= Layer::kLeastSize) break;
    bitmap = makeBitmap_((last.w + 1) / 2, (last.h + 1) / 2);
    if (bitmap && SDL_SoftStretchLinear(&last, nullptr, bitmap.get(), nullptr) != 0) bitmap.reset();
  }
  std::vector<Texture> textures;
  textures.reserve(bitmaps.size());
  for (Bitmap& each : bitmaps) textures.emplace_back(std::move(each));
  return textures;
}

}  // namespace beltsim
