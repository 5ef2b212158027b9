#include "backends/sdl/recording.h"

#include <opus.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <ranges>
#include <string_view>

namespace beltsim {
namespace {

// An Ogg page: its header, a table of segment lengths, and the segments. A packet is the segments up to
// one shorter than 255 bytes, and may go on in the next page.
constexpr std::size_t kPageHeader = 27;
constexpr std::size_t kChecksumAt = 22;
constexpr std::uint8_t kContinued = 1;
constexpr std::uint8_t kFirstPage = 2;
constexpr std::uint8_t kLastPage = 4;
constexpr std::uint8_t kWholeSegment = 255;

// CRC-32 with the polynomial 0x04c11db7, as Ogg takes it.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < table.size(); ++i) {
    std::uint32_t crc = i << 24;
    for (int bit = 0; bit < 8; ++bit) crc = (crc << 1) ^ ((crc & 0x80000000U) != 0 ? 0x04c11db7U : 0);
    table[i] = crc;
  }
  return table;
}();

std::uint32_t littleEndian(std::span<const std::uint8_t> bytes) {
  std::uint32_t value = 0;
  for (const std::uint8_t byte : bytes | std::views::reverse) value = (value << 8) | byte;
  return value;
}

bool startsWith(std::span<const std::uint8_t> bytes, std::string_view text) {
  return bytes.size() >= text.size() && std::equal(text.begin(), text.end(), bytes.begin());
}

// A page's own checksum is taken with its field as zeros.
bool isIntact(std::span<const std::uint8_t> page) {
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < page.size(); ++i) {
    const std::uint8_t byte = i >= kChecksumAt && i < kChecksumAt + 4 ? 0 : page[i];
    crc = (crc << 8) ^ kCrcTable[((crc >> 24) ^ byte) & 0xFF];
  }
  return crc == littleEndian(page.subspan(kChecksumAt, 4));
}

struct Packets {
  std::vector<std::uint8_t> bytes;
  std::vector<std::size_t> ends;
};

// The packets of the file's first stream, up to the first page that is cut short, damaged, out of turn
// or another stream's.
Packets packetsOf(std::span<const std::uint8_t> file) {
  Packets packets;
  std::uint32_t serial = 0;
  std::uint32_t sequence = 0;
  bool isOpen = false;  // the last packet goes on in the next page
  for (std::size_t at = 0; at < file.size();) {
    const auto rest = file.subspan(at);
    if (!startsWith(rest, "OggS") || rest.size() < kPageHeader || rest[4] != 0) break;
    const auto lacing = rest.subspan(kPageHeader, std::min<std::size_t>(rest[26], rest.size() - kPageHeader));
    const std::size_t size =
        kPageHeader + rest[26] + std::accumulate(lacing.begin(), lacing.end(), std::size_t{0});
    if (rest.size() < size || !isIntact(rest.first(size))) break;
    const std::uint8_t flags = rest[5];
    const std::uint32_t pageSerial = littleEndian(rest.subspan(14, 4));
    const std::uint32_t pageSequence = littleEndian(rest.subspan(18, 4));
    const bool isFirst = at == 0;
    if (isFirst != ((flags & kFirstPage) != 0) || isOpen != ((flags & kContinued) != 0)) break;
    if (!isFirst && (pageSerial != serial || pageSequence != sequence + 1)) break;
    serial = pageSerial;
    sequence = pageSequence;

    auto segment = rest.begin() + static_cast<std::ptrdiff_t>(kPageHeader + lacing.size());
    for (const std::uint8_t length : lacing) {
      packets.bytes.insert(packets.bytes.end(), segment, segment + length);
      segment += length;
      isOpen = length == kWholeSegment;
      if (!isOpen) packets.ends.push_back(packets.bytes.size());
    }
    if ((flags & kLastPage) != 0) break;
    at += size;
  }
  return packets;
}

// From the identification header: the samples to drop at the start, and the gain in 1/256 dB.
struct Header {
  std::size_t preSkip;
  int gain;
};

std::optional<Header> headerOf(const Packets& packets) {
  if (packets.ends.size() < 2) return std::nullopt;
  const auto identification = std::span(packets.bytes).first(packets.ends[0]);
  const auto comments = std::span(packets.bytes).subspan(packets.ends[0]);
  // Version 0 (a later minor one reads alike), one channel, no channel table.
  if (identification.size() < 19 || !startsWith(identification, "OpusHead") || identification[8] >= 16 ||
      identification[9] != 1 || identification[18] != 0 || !startsWith(comments, "OpusTags")) {
    return std::nullopt;
  }
  return Header{littleEndian(identification.subspan(10, 2)),
                static_cast<std::int16_t>(littleEndian(identification.subspan(16, 2)))};
}

}  // namespace

Recording::Recording(const SoundAsset& sound)
    : length_(sound.samples), samples_(std::make_unique_for_overwrite<float[]>(length_)) {
  Packets packets = packetsOf(sound.opus);
  const std::optional<Header> header = headerOf(packets);
  int error = OPUS_OK;
  if (header) decoder_.reset(opus_decoder_create(kSampleRate, 1, &error));
  if (!decoder_ || opus_decoder_ctl(decoder_.get(), OPUS_SET_GAIN(header->gain)) != OPUS_OK) return;
  packets_ = std::move(packets.bytes);
  packetEnds_ = std::move(packets.ends);
  nextPacket_ = 2;  // past the two headers
  toSkip_ = header->preSkip;
}

std::span<const float> Recording::samples(std::size_t from, std::size_t count) {
  const std::size_t end = std::min(from + count, length_);
  decodeUpTo(end);
  return {samples_.get() + from, end - from};
}

void Recording::close(OpusDecoder* decoder) { opus_decoder_destroy(decoder); }

void Recording::decodeUpTo(std::size_t end) {
  while (decoded_ < end) {
    const int count = decodeNextPacket();
    float* const next = samples_.get() + decoded_;
    if (count < 0) {
      std::fill(next, samples_.get() + length_, 0.0F);
      decoded_ = length_;
      return;
    }
    const std::size_t skipped = std::min<std::size_t>(toSkip_, count);
    const std::size_t kept = std::min(count - skipped, length_ - decoded_);
    std::copy_n(packet_.begin() + static_cast<std::ptrdiff_t>(skipped), kept, next);
    toSkip_ -= skipped;
    decoded_ += kept;
  }
}

// The number of samples decoded into packet_, or a negative number once there are none.
int Recording::decodeNextPacket() {
  if (nextPacket_ >= packetEnds_.size()) return -1;
  const std::size_t begin = packetEnds_[nextPacket_ - 1];
  const std::size_t size = packetEnds_[nextPacket_] - begin;
  ++nextPacket_;
  // An empty packet would ask the decoder to make up what was lost.
  if (size == 0) return -1;
  return opus_decode_float(decoder_.get(), packets_.data() + begin, static_cast<opus_int32>(size),
                           packet_.data(), static_cast<int>(packet_.size()), 0);
}

}  // namespace beltsim
