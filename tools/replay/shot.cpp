#include "replay/shot.h"

#include <png.h>
#include <webp/decode.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace beltsim {
namespace {

constexpr int kWidth = static_cast<int>(kStageWidth);
constexpr int kHeight = static_cast<int>(kStageHeight);

using Rgba = std::array<float, 4>;

// A picture's pixels with premultiplied alpha, shrunk to about the size at which they are drawn.
class Texture {
 public:
  explicit Texture(const Sprite& sprite) {
    const Picture& picture = *sprite.picture;
    const Matrix& m = sprite.transform;
    const auto fit = [](float drawn, int stored) {
      return std::clamp(static_cast<int>(std::ceil(drawn)), 1, stored);
    };
    width_ = fit(picture.bounds.width * std::hypot(m.a, m.b), picture.pixelWidth);
    height_ = fit(picture.bounds.height * std::hypot(m.c, m.d), picture.pixelHeight);
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);

    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    config.options.use_scaling = 1;
    config.options.scaled_width = width_;
    config.options.scaled_height = height_;
    config.output.colorspace = MODE_rgbA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {pixels_.data(), width_ * 4, pixels_.size()};
    if (WebPDecode(picture.webp.data(), picture.webp.size(), &config) != VP8_STATUS_OK) {
      throw std::runtime_error("cannot decode " + std::string(picture.name));
    }
  }

  // Bilinear, at a point of the unit square.
  Rgba at(Point uv) const {
    const float x = std::max(uv.x * static_cast<float>(width_) - 0.5F, 0.0F);
    const float y = std::max(uv.y * static_cast<float>(height_) - 0.5F, 0.0F);
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const float across = x - static_cast<float>(column);
    const float down = y - static_cast<float>(row);
    Rgba sum{};
    addTexel(sum, column, row, (1 - across) * (1 - down));
    addTexel(sum, column + 1, row, across * (1 - down));
    addTexel(sum, column, row + 1, (1 - across) * down);
    addTexel(sum, column + 1, row + 1, across * down);
    return sum;
  }

 private:
  void addTexel(Rgba& sum, int column, int row, float weight) const {
    const std::size_t index =
        static_cast<std::size_t>(std::min(row, height_ - 1)) * width_ + std::min(column, width_ - 1);
    for (std::size_t c = 0; c < 4; ++c) sum[c] += weight * static_cast<float>(pixels_[index * 4 + c]);
  }

  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

void blend(const Rgba& texel, const Sprite& sprite, std::uint8_t* pixel) {
  const Colour& colour = sprite.colour;
  const float kept = sprite.isLight ? 1 : 1 - texel[3] / 255 * colour.alpha;
  const std::array tint = {colour.red, colour.green, colour.blue};
  for (std::size_t c = 0; c < tint.size(); ++c) {
    const float mixed = texel[c] * tint[c] * colour.alpha + static_cast<float>(pixel[c]) * kept;
    pixel[c] = static_cast<std::uint8_t>(std::min(mixed + 0.5F, 255.0F));
  }
}

void paint(const Sprite& sprite, std::vector<std::uint8_t>& canvas) {
  constexpr Rect kUnitSquare{0, 0, 1, 1};
  const Rect& bounds = sprite.picture->bounds;
  const Matrix toStage = sprite.transform * Matrix{bounds.width, 0, 0, bounds.height, bounds.x, bounds.y};
  const auto toTexture = toStage.inverse();
  if (!toTexture) return;
  const Texture texture(sprite);
  const Rect box = toStage.apply(kUnitSquare).intersected(kStageRect);
  for (int y = static_cast<int>(box.y); y < kHeight && static_cast<float>(y) < box.bottom(); ++y) {
    for (int x = static_cast<int>(box.x); x < kWidth && static_cast<float>(x) < box.right(); ++x) {
      const Point uv = toTexture->apply(Point{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F});
      if (kUnitSquare.contains(uv))
        blend(texture.at(uv), sprite, &canvas[(static_cast<std::size_t>(y) * kWidth + x) * 3]);
    }
  }
}

}  // namespace

void writeShot(const Stage& stage, const std::string& file) {
  Scene scene;
  stage.draw(scene);
  std::vector<std::uint8_t> canvas(std::size_t{kWidth} * kHeight * 3);
  for (const Sprite& sprite : scene) paint(sprite, canvas);

  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = kWidth,
                  .height = kHeight,
                  .format = PNG_FORMAT_RGB,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (png_image_write_to_file(&image, file.c_str(), 0, canvas.data(), 0, nullptr) == 0) {
    throw std::runtime_error("cannot write " + file + ": " + image.message);
  }
}

}  // namespace beltsim
