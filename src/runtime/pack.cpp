/*
 * Turns a pack into bytes and back. Reading moves two cursors in step: one through the index,
 * which gives each file's length, and one through the files that follow it. Writing gathers the
 * index first, then puts the mark, the index and the files together. The two directions must agree
 * on the order of every field.
 */
#include "runtime/pack.h"

#include <bit>
#include <stdexcept>

namespace beltsim {
namespace {

// A pack is this mark, an index of three lists, and the files of the sounds and pictures in the index's
// order. The files lie apart so that reading the index brings none of them into memory. Numbers are 32 bits,
// lowest byte first; the index, a list or a text starts with its length.
constexpr std::string_view kMark = "beltsim pack 3";

// A cursor that hands out views of the caller's bytes, not copies, so they hold only as long as
// those bytes do. Every read goes through take(), which does the bounds check.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

  bool isAtEnd() const { return rest_.empty(); }

  std::uint32_t number() {
    const auto b = take(4);
    // The top byte is widened first because a value of 128 or more, shifted by 24, would reach the
    // sign bit of an int. Bytes 44, 1, 0, 0 give 44 + 256 = 300.
    return b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t{b[3]} << 24;
  }
  float real() { return std::bit_cast<float>(number()); }
  std::span<const std::uint8_t> block() { return take(number()); }
  std::string_view text() {
    const auto bytes = block();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
  }
  std::span<const std::uint8_t> take(std::size_t count) {
    // Comparing with what is left, rather than adding to a position, cannot overflow, however
    // large a length the data claims.
    if (count > rest_.size()) throw std::runtime_error("the library pack is cut short");
    const auto taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }

 private:
  std::span<const std::uint8_t> rest_;
};

struct Writer {
  std::vector<std::uint8_t> bytes;

  void number(std::size_t value) {
    // Keeps the low 32 bits, so lengths must stay below 2^32.
    for (const int shift : {0, 8, 16, 24}) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  }
  void real(float value) { number(std::bit_cast<std::uint32_t>(value)); }
  void append(const auto& range) { bytes.insert(bytes.end(), range.begin(), range.end()); }
  void block(const auto& range) {
    number(range.size());
    append(range);
  }
};

}  // namespace

Pack Pack::read(std::span<const std::uint8_t> bytes) {
  Reader whole(bytes);
  // Other data may already fail within text(), as cut short, when its first four bytes make a
  // length that runs past the end.
  if (whole.text() != kMark) throw std::runtime_error("not a library pack");
  Reader index(whole.block());

  // The parts of a braced list are evaluated from left to right.
  Pack pack;
  for (auto left = index.number(); left > 0; --left) {
    // The length comes from the index and the bytes from the files: lengths of 10 and 20 give the
    // first sound bytes 0 to 9 after the index, and the second 10 to 29.
    pack.sounds.push_back(
        {.key = index.text(), .opus = whole.take(index.number()), .samples = index.number()});
  }
  // The pictures' files begin where the sounds' end, so this loop must come second.
  for (auto left = index.number(); left > 0; --left) {
    pack.pictures.push_back({.name = index.text(),
                             .webp = whole.take(index.number()),
                             .bounds = {index.real(), index.real(), index.real(), index.real()},
                             .pixelWidth = static_cast<int>(index.number()),
                             .pixelHeight = static_cast<int>(index.number()),
                             .isOpaque = index.number() != 0,
                             .capitalHeight = index.real()});
  }
  for (auto left = index.number(); left > 0; --left) {
    pack.sheets.push_back({.name = index.text(), .text = index.text()});
  }
  if (!whole.isAtEnd()) throw std::runtime_error("the library pack has bytes after its end");
  return pack;
}

std::vector<std::uint8_t> Pack::write() const {
  Writer index;
  index.number(sounds.size());
  for (const SoundAsset& sound : sounds) {
    index.block(sound.key);
    index.number(sound.opus.size());
    index.number(sound.samples);
  }
  index.number(pictures.size());
  for (const Picture& picture : pictures) {
    index.block(picture.name);
    index.number(picture.webp.size());
    const Rect& box = picture.bounds;
    for (const float value : {box.x, box.y, box.width, box.height}) index.real(value);
    index.number(picture.pixelWidth);
    index.number(picture.pixelHeight);
    index.number(picture.isOpaque ? 1 : 0);
    index.real(picture.capitalHeight);
  }
  index.number(sheets.size());
  for (const ClipSheet& sheet : sheets) {
    index.block(sheet.name);
    index.block(sheet.text);
  }

  Writer whole;
  whole.block(kMark);
  whole.block(index.bytes);
  // Appended without a length in front, since the index already holds it.
  for (const SoundAsset& sound : sounds) whole.append(sound.opus);
  for (const Picture& picture : pictures) whole.append(picture.webp);
  // The move is needed because a member of a local is not moved from by itself; a plain return
  // would copy the whole pack.
  return std::move(whole.bytes);
}

}  // namespace beltsim
