/*
 * Renders a scene in memory: decodes the sprites' pictures, pairs sprites and pixels as layers in
 * scene order, and composites them on a zeroed canvas. ScenePainter decodes at the stored size and
 * caches the result, while writeShot() decodes afresh for each sprite at about its drawn size and
 * hands the canvas to libpng. In both, layers only point at the pixels, so the buffers must
 * outlive the call to composite().
 */
#include "replay/shot.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>
#include <vector>

#include "backends/webp/decode_picture.h"

namespace beltsim {
namespace {

constexpr int kWidth = static_cast<int>(kStageWidth);
constexpr int kHeight = static_cast<int>(kStageHeight);
constexpr std::uint32_t kOpaque = 0xff000000;

void decodeInto(const Picture& picture, const Pixels& pixels) {
  if (decodePicture(picture, pixels) != VP8_STATUS_OK) {
    throw std::runtime_error("cannot decode " + std::string(picture.name));
  }
}

// The pixels of a sprite's picture, shrunk to about the size at which it is drawn. They are put in `store`.
Pixels decode(const Sprite& sprite, std::vector<std::uint32_t>& store) {
  const Picture& picture = *sprite.picture;
  const Matrix& m = sprite.transform;
  // Rounds up and caps at the stored size, but gives at least kLeastSize. With 100 stored pixels,
  // 40.2 drawn gives 41 and 250 gives 100, as long as kLeastSize is no greater.
  const auto fit = [](float drawn, int stored) {
    return std::max(std::min(static_cast<int>(std::ceil(drawn)), stored), Layer::kLeastSize);
  };
  // The length of a transformed unit step is the scale whatever the rotation: with a = 0 and b =
  // 0.5, a picture 200 wide is drawn 100 long.
  const int width = fit(picture.bounds.width * std::hypot(m.a, m.b), picture.pixelWidth);
  const int height = fit(picture.bounds.height * std::hypot(m.c, m.d), picture.pixelHeight);
  store.resize(static_cast<std::size_t>(width) * height);
  const Pixels pixels{store.data(), width, height, width};
  decodeInto(picture, pixels);
  return pixels;
}

}  // namespace

std::vector<std::uint32_t> ScenePainter::paint(const Scene& scene, int width, int height) {
  std::vector<Layer> layers;
  layers.reserve(scene.size());
  for (const Sprite& sprite : scene) {
    const Picture& picture = *sprite.picture;
    // Keyed by address, so sprites that share a picture share one decode, and a picture must stay
    // at its address while the painter is in use. Growth of the map does not move the pixels that
    // earlier layers point at.
    auto [found, isNew] = decoded_.try_emplace(&picture);
    std::vector<std::uint32_t>& store = found->second;
    if (isNew) store.resize(static_cast<std::size_t>(picture.pixelWidth) * picture.pixelHeight);
    const Pixels pixels{store.data(), picture.pixelWidth, picture.pixelHeight, picture.pixelWidth};
    if (isNew) decodeInto(picture, pixels);
    layers.push_back({sprite, pixels});
  }
  std::vector<std::uint32_t> canvas(static_cast<std::size_t>(width) * height);
  composite(layers, {canvas.data(), width, height, width}, 0, height);
  return canvas;
}

void writeShot(const Stage& stage, const std::string& file) {
  // The system would take the name only up to the NUL, and write somewhere else than asked.
  if (file.find('\0') != std::string::npos) throw std::runtime_error("a file name cannot hold a NUL byte");
  Scene scene;
  stage.draw(scene);
  std::deque<std::vector<std::uint32_t>> stores;
  std::vector<Layer> layers;
  for (const Sprite& sprite : scene) layers.push_back({sprite, decode(sprite, stores.emplace_back())});
  std::vector<std::uint32_t> canvas(std::size_t{kWidth} * kHeight);
  composite(layers, {canvas.data(), kWidth, kHeight, kWidth}, 0, kHeight);
  // Sets alpha to 255 and leaves the colour alone, so an untouched pixel 0x00000000 becomes opaque
  // black, 0xff000000.
  for (std::uint32_t& pixel : canvas) pixel |= kOpaque;

  // BGRA names the order of bytes in memory, which is how 0xAARRGGBB lies on a little-endian
  // machine.
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = kWidth,
                  .height = kHeight,
                  .format = PNG_FORMAT_BGRA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // The row stride of 0 tells libpng that rows follow each other without gaps.
  if (png_image_write_to_file(&image, file.c_str(), 0, canvas.data(), 0, nullptr) == 0) {
    throw std::runtime_error("cannot write " + file + ": " + image.message);
  }
}

}  // namespace beltsim
