#include "backends/sdl/picture_decoder.h"

#include <algorithm>
#include <utility>

#include "backends/sdl/crew.h"
#include "backends/webp/decode_picture.h"

namespace beltsim {
namespace {

Bitmap decode(const Picture& picture, int wantedWidth) {
  const int width = std::max(wantedWidth, Layer::kLeastSize);
  const int height = std::max((picture.pixelHeight * width + picture.pixelWidth / 2) / picture.pixelWidth,
                              Layer::kLeastSize);
  Bitmap bitmap = makeBitmap(width, height);
  if (!bitmap || !decodePicture(picture, pixelsOf(*bitmap))) return nullptr;
  return bitmap;
}

Bitmap halve(SDL_Surface& whole) {
  Bitmap half = makeBitmap((whole.w + 1) / 2, (whole.h + 1) / 2);
  if (!half || SDL_SoftStretchLinear(&whole, nullptr, half.get(), nullptr) != 0) return nullptr;
  return half;
}

std::vector<Texture> withHalves(Bitmap bitmap, int halvings) {
  std::vector<Bitmap> bitmaps;
  while (bitmap) {
    SDL_Surface& last = *bitmaps.emplace_back(std::move(bitmap));
    bitmap = std::cmp_less_equal(bitmaps.size(), halvings) && std::min(last.w, last.h) > Layer::kLeastSize
                 ? halve(last)
                 : nullptr;
  }
  std::vector<Texture> textures;
  textures.reserve(bitmaps.size());
  for (Bitmap& each : bitmaps) textures.emplace_back(std::move(each));
  return textures;
}

}  // namespace

PictureDecoder::PictureDecoder(std::function<void()> wake) : wake_(std::move(wake)) {
  while (threads_.size() < usefulThreadCount()) {
    threads_.emplace_back(std::bind_front(&PictureDecoder::work, this));
  }
}

void PictureDecoder::work(const std::stop_token& closing) {
  while (const auto job = jobs_.await(closing)) {
    results_.post({job->picture, withHalves(decode(*job->picture, job->width), job->halvings)});
    wake_();
  }
}

}  // namespace beltsim
