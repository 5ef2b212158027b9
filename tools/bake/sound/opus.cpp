/*
 * Codes a mono signal to Ogg Opus in memory through libopusenc, and reads such a file back through
 * opusfile. The encoder hands its finished bytes to a callback, which appends them to a buffer. A
 * loop runs through one encoder as three streams in a row, of which only the middle one is
 * returned. Failures that the libraries report become exceptions.
 */
#include "bake/sound/opus.h"

#include <opusenc.h>
#include <opusfile.h>

#include <algorithm>
#include <stdexcept>

#include "runtime/owned.h"

namespace beltsim::studio {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kBitsPerSecond = 42000;
constexpr int kComplexity = 5;
constexpr int kSerialNumber = 1;  // libopusenc would draw a random one

int append(void* file, const unsigned char* data, opus_int32 size) {
  Bytes& bytes = *static_cast<Bytes*>(file);
  bytes.insert(bytes.end(), data, data + size);
  return 0;
}

void check(int result) {
  if (result != OPE_OK) throw std::runtime_error(ope_strerror(result));
}

}  // namespace

Bytes encodeOpus(const Signal& signal, bool isLoop) {
  const OpusEncCallbacks callbacks{append, [](void*) { return 0; }};
  const Owned<OggOpusComments, ope_comments_destroy> comments(ope_comments_create());
  // Both buffers stand before the encoder, so they are destroyed after it and its pointers to them
  // hold until the end.
  Bytes file;
  Bytes discarded;
  int error = OPE_OK;
  const Owned<OggOpusEnc, ope_encoder_destroy> encoder(ope_encoder_create_callbacks(
      &callbacks, isLoop ? &discarded : &file, comments.get(), kSampleRate, 1, 0, &error));
  check(error);
  check(ope_encoder_ctl(encoder.get(), OPUS_SET_BITRATE_REQUEST, kBitsPerSecond));
  check(ope_encoder_ctl(encoder.get(), OPUS_SET_COMPLEXITY_REQUEST, kComplexity));
  check(ope_encoder_ctl(encoder.get(), OPUS_SET_SIGNAL_REQUEST, OPUS_SIGNAL_MUSIC));
  check(ope_encoder_ctl(encoder.get(), OPE_SET_COMMENT_PADDING_REQUEST, 0));
  const auto write = [&](std::span<const float> samples) {
    // Set anew before each write, because every stream in the row has a serial number of its own.
    check(ope_encoder_ctl(encoder.get(), OPE_SET_SERIALNO_REQUEST, kSerialNumber));
    check(ope_encoder_write_float(encoder.get(), samples.data(), static_cast<int>(samples.size())));
  };
  if (isLoop) {
    // A loop shorter than 0.2 s lends its whole length, since `last` and `first` must not ask for
    // more than there is.
    const std::size_t overlap = std::min(signal.size(), samplesIn(0.2));
    write(std::span(signal).last(overlap));
    // Ends one stream and begins the next at this very sample without closing the encoder, so the
    // lead-in lands in `discarded` and the loop in `file`.
    check(ope_encoder_continue_new_callbacks(encoder.get(), &file, comments.get()));
    write(signal);
    check(ope_encoder_continue_new_callbacks(encoder.get(), &discarded, comments.get()));
    write(std::span(signal).first(overlap));
  } else {
    write(signal);
  }
  // Writes out what the encoder still holds back; until then the end of the sound may be missing.
  check(ope_encoder_drain(encoder.get()));
  return file;
}

Signal decodeOpus(std::span<const std::uint8_t> file) {
  const Owned<OggOpusFile, op_free> opus(op_open_memory(file.data(), file.size(), nullptr));
  if (!opus) throw std::runtime_error("not an Opus file");
  Signal signal(op_pcm_total(opus.get(), -1));
  for (std::size_t done = 0; done < signal.size();) {
    const int count =
        op_read_float(opus.get(), &signal[done], static_cast<int>(signal.size() - done), nullptr);
    // One read may give fewer samples than asked for, hence the loop. Zero means that the file
    // ended before its stated length.
    if (count <= 0) throw std::runtime_error("a broken Opus file");
    done += count;
  }
  return signal;
}

}  // namespace beltsim::studio
