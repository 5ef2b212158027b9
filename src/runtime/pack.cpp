#include "runtime/pack.h"

#include <bit>
#include <stdexcept>

namespace beltsim {
namespace {

// A pack is this mark and three lists. Numbers are 32 bits, lowest byte first; a list, a text or a
// block of bytes starts with its length.
constexpr std::string_view kMark = "beltsim pack 1";

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

  bool isAtEnd() const { return rest_.empty(); }

  std::uint32_t number() {
    const auto b = take(4);
    return b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t{b[3]} << 24;
  }
  float real() { return std::bit_cast<float>(number()); }
  std::span<const std::uint8_t> block() { return take(number()); }
  std::string_view text() {
    const auto bytes = block();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
  }

 private:
  std::span<const std::uint8_t> take(std::size_t count) {
    if (count > rest_.size()) throw std::runtime_error("the library pack is cut short");
    const auto taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }

  std::span<const std::uint8_t> rest_;
};

struct Writer {
  std::vector<std::uint8_t> bytes;

  void number(std::size_t value) {
    for (const int shift : {0, 8, 16, 24}) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  }
  void real(float value) { number(std::bit_cast<std::uint32_t>(value)); }
  void block(const auto& range) {
    number(range.size());
    bytes.insert(bytes.end(), range.begin(), range.end());
  }
};

}  // namespace

Pack Pack::read(std::span<const std::uint8_t> bytes) {
  Reader in(bytes);
  if (in.text() != kMark) throw std::runtime_error("not a library pack");

  // The parts of a braced list are evaluated from left to right.
  Pack pack;
  for (auto left = in.number(); left > 0; --left) {
    pack.sounds.push_back({.key = in.text(), .opus = in.block(), .samples = in.number()});
  }
  for (auto left = in.number(); left > 0; --left) {
    pack.pictures.push_back({.name = in.text(),
                             .webp = in.block(),
                             .bounds = {in.real(), in.real(), in.real(), in.real()},
                             .pixelWidth = static_cast<int>(in.number()),
                             .pixelHeight = static_cast<int>(in.number()),
                             .isOpaque = in.number() != 0});
  }
  for (auto left = in.number(); left > 0; --left) {
    pack.sheets.push_back({.name = in.text(), .text = in.text()});
  }
  if (!in.isAtEnd()) throw std::runtime_error("the library pack has bytes after its end");
  return pack;
}

std::vector<std::uint8_t> Pack::write() const {
  Writer out;
  out.block(kMark);
  out.number(sounds.size());
  for (const SoundAsset& sound : sounds) {
    out.block(sound.key);
    out.block(sound.opus);
    out.number(sound.samples);
  }
  out.number(pictures.size());
  for (const Picture& picture : pictures) {
    out.block(picture.name);
    out.block(picture.webp);
    const Rect& box = picture.bounds;
    for (const float value : {box.x, box.y, box.width, box.height}) out.real(value);
    out.number(picture.pixelWidth);
    out.number(picture.pixelHeight);
    out.number(picture.isOpaque ? 1 : 0);
  }
  out.number(sheets.size());
  for (const ClipSheet& sheet : sheets) {
    out.block(sheet.name);
    out.block(sheet.text);
  }
  return std::move(out.bytes);
}

}  // namespace beltsim
