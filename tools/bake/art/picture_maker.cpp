/*
 * Turns SVG documents into WebP pictures, with the facts needed to place them. A job carries its
 * documents and shot along with a recipe text, and the work is done when its make function is
 * called: draw, find the ink, trim, bleed colours, encode and measure the capitals. Writing a PNG
 * shares the drawing step but keeps the whole surface, untrimmed. Failures on the way are thrown
 * as BakeError.
 */
#include "bake/art/picture_maker.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <array>
#include <charconv>
#include <cmath>

#include "bake/art/bitmap.h"
#include "bake/art/capitals.h"
#include "bake/files.h"
#include "runtime/owned.h"

namespace beltsim {
namespace {

// The transparent pixels kept around a picture, so that its edge stays smooth when it is turned or scaled.
constexpr int kMargin = 2;

// A backdrop is kept lossless: at any quality, lossy WebP leaves coloured rings in a wide dark gradient.
constexpr int kBackdropWidth = 1000;
// For lossless WebP, libwebp takes the quality field as effort: it trades time for size and leaves
// the pixels alone.
constexpr int kLosslessEffort = 20;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

// Takes over the error, which is freed as the exception leaves. A null error gets the general
// words.
[[noreturn]] void refuse(GError* error) {
  const Owned<GError, g_error_free> owned(error);
  throw BakeError(owned ? owned->message : "cannot be drawn");
}

void drawDocument(const std::string& svg, const std::string& layerId, const RsvgRectangle& viewport,
                  cairo_t* cairo) {
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!handle) refuse(error);
  const std::string id = "#" + layerId;
  // Without a layer id the null pointer asks for the whole document; otherwise librsvg wants the
  // id with its leading #.
  if (!rsvg_handle_render_layer(handle.get(), cairo, layerId.empty() ? nullptr : id.c_str(), &viewport,
                                &error)) {
    refuse(error);
  }
}

Surface draw(const std::vector<std::string>& documents, const Shot& shot) {
  if (shot.viewBox.empty()) throw BakeError("needs a viewBox");
  const RsvgRectangle viewport{0, 0, shot.viewBox.width * shot.density, shot.viewBox.height * shot.density};
  if (std::max(viewport.width, viewport.height) > WEBP_MAX_DIMENSION) throw BakeError("is too large");

  // The surface is rounded up to whole pixels while the viewport keeps its fraction: 33.3 units at
  // density 1.5 are 49.95, drawn on 50 pixels.
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(viewport.width)),
                                             static_cast<int>(std::ceil(viewport.height))));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  // All documents share one surface, so later ones lie over earlier ones.
  for (const std::string& svg : documents) drawDocument(svg, shot.layerId, viewport, cairo.get());
  // Cairo asks for a flush before the pixels are read directly, as bitmapOf does.
  cairo_surface_flush(surface.get());
  return surface;
}

Bitmap bitmapOf(const Surface& surface) {
  const int width = cairo_image_surface_get_width(surface.get());
  const int height = cairo_image_surface_get_height(surface.get());
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
  // Cairo's ARGB32 is premultiplied, in native 32-bit words. Its rows have no padding at four
  // bytes a pixel, so the data can be taken as one run.
  return Bitmap::fromPremultiplied({pixels, static_cast<std::size_t>(width) * height}, width);
}

std::vector<std::uint8_t> encode(const Bitmap& bitmap, int quality, bool isLossless) {
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) {
    throw BakeError("libwebp is of another version");
  }
  config.lossless = isLossless ? 1 : 0;
  config.quality = static_cast<float>(isLossless ? kLosslessEffort : quality);
  config.method = 3;
  config.use_sharp_yuv = 1;
  config.exact = 1;  // keeps the colour under transparent pixels

  std::vector<std::uint8_t> webp;
  // This flag and the size have to be set before the import, which allocates and fills the picture
  // by them.
  picture.use_argb = 1;
  picture.width = bitmap.width();
  picture.height = bitmap.height();
  picture.custom_ptr = &webp;
  // libwebp may call this several times with successive pieces, so each is appended. Returning 1
  // tells it to go on.
  picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* from) {
    auto& to = *static_cast<std::vector<std::uint8_t>*>(from->custom_ptr);
    to.insert(to.end(), data, data + size);
    return 1;
  };
  const bool isEncoded = WebPPictureImportRGBA(&picture, bitmap.rgba(), bitmap.width() * 4) != 0 &&
                         WebPEncode(&config, &picture) != 0;
  // Freed before the check, so that a failed import or encoding releases its memory too. The bytes
  // in webp are not part of the picture.
  WebPPictureFree(&picture);
  if (!isEncoded) throw BakeError("cannot be encoded");
  return webp;
}

Baked makePicture(const std::vector<std::string>& documents, const Shot& shot) {
  const Bitmap drawn = bitmapOf(draw(documents, shot));
  PixelBox box = drawn.inkedBox();
  if (box.width == 0) throw BakeError("the picture is empty");
  // Asked before the box is widened, since a margin of clear pixels would make any picture count
  // as not opaque. An opaque picture keeps its exact box.
  const bool isOpaque = drawn.isOpaqueIn(box);
  if (!isOpaque) box = drawn.widened(box, kMargin);
  Bitmap trimmed = drawn.cropped(box);
  // After the crop, so that the margin that is kept gets its colours and no work goes into pixels
  // cut away.
  trimmed.bleedColours();

  // The width counts in pixels, not units: an opaque picture 600 units wide at density 2 has 1200
  // and is kept lossless.
  const bool isBackdrop = isOpaque && box.width >= kBackdropWidth;
  const auto units = [&](int pixels) { return static_cast<float>(pixels) / shot.density; };
  // From pixels back to units, relative to the origin: a viewBox at x = 10, a box at pixel 6,
  // density 2 and an origin at 5 give 10 + 3 - 5 = 8.
  const Rect bounds{shot.viewBox.x + units(box.x) - shot.origin.x,
                    shot.viewBox.y + units(box.y) - shot.origin.y, units(box.width), units(box.height)};
  return {.bytes = encode(trimmed, shot.quality, isBackdrop),
          .facts = {.bounds = bounds,
                    .pixelWidth = box.width,
                    .pixelHeight = box.height,
                    .isOpaque = isOpaque,
                    .capitalHeight = smallestCapital(documents, shot)}};
}

// Each number as it is, so that no two shots are told alike.
std::string recipeOf(const Shot& shot) {
  std::string recipe = shot.layerId;
  for (const float number : {shot.viewBox.x, shot.viewBox.y, shot.viewBox.width, shot.viewBox.height,
                             shot.origin.x, shot.origin.y, shot.density, static_cast<float>(shot.quality)}) {
    std::array<char, 32> text{};
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // different values never share a text. 32 characters hold any of them.
    const auto end = std::to_chars(text.begin(), text.end(), number).ptr;
    recipe += ' ' + std::string(text.begin(), end);
  }
  return recipe + '\n';
}

}  // namespace

Job pictureJob(std::string name, std::string source, std::vector<std::string> documents, const Shot& shot) {
  // All that makes the picture, the shot as well as the documents that it is read from.
  std::string recipe = recipeOf(shot);
  // Has to come before the capture below, which moves the documents away.
  for (const std::string& svg : documents) recipe += svg;
  return {.kind = AssetKind::kPicture,
          .name = std::move(name),
          .source = std::move(source),
          .recipe = std::move(recipe),
          .make = [documents = std::move(documents), shot] { return makePicture(documents, shot); }};
}

void writePng(const std::string& svg, const Shot& shot, const std::filesystem::path& png) {
  std::vector<std::uint8_t> bytes;
  const auto append = [](void* to, const unsigned char* data, unsigned int size) {
    auto& buffer = *static_cast<std::vector<std::uint8_t>*>(to);
    buffer.insert(buffer.end(), data, data + size);
    return CAIRO_STATUS_SUCCESS;
  };
  // The PNG is gathered in memory first, so a failed encoding throws before the file is touched.
  if (cairo_surface_write_to_png_stream(draw({svg}, shot).get(), append, &bytes) != CAIRO_STATUS_SUCCESS) {
    throw BakeError(png.string() + ": cannot be encoded");
  }
  writeFile(png, bytes);
}

}  // namespace beltsim
