#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "backends/sdl/texture.h"
#include "backends/webp/decode_picture.h"
#include "runtime/assets.h"
#include "runtime/mailbox.h"

namespace beltsim {

struct DecodedPicture {
  const Picture* picture = nullptr;
  // The size that was asked for, then as many as were asked for, each half the one before. None if the
  // decoding failed.
  std::vector<Texture> textures;
  // Why there are none, in a few words.
  std::string_view failure;
};

// Where the pixels go and what decodes them: the real ones, unless a test wants them to fail.
struct DecoderTools {
  std::function<Bitmap(int width, int height)> makeBitmap = beltsim::makeBitmap;
  WebPDecoding decodeWebP = WebPDecode;
};

// Turns pictures into pixels, on all cores at once.
class PictureDecoder {
 public:
  // `wake` is called from a decoding thread when a picture is ready.
  explicit PictureDecoder(std::function<void()> wake, DecoderTools tools = {});

  void request(const Picture& picture, int width, int halvings = 0) {
    jobs_.post({&picture, width, halvings});
  }
  std::optional<DecodedPicture> take() { return results_.take(); }
  // Waits for the next picture; there must be one under way.
  DecodedPicture await() { return *results_.await(); }

 private:
  struct Job {
    const Picture* picture;
    int width;
    int halvings;
  };

  void work(const std::stop_token& closing);
  DecodedPicture decode(const Job& job) const;
  std::vector<Texture> withHalves(Bitmap bitmap, int halvings) const;

  std::function<void()> wake_;
  DecoderTools tools_;
  Mailbox<Job> jobs_;
  Mailbox<DecodedPicture> results_;
  std::vector<std::jthread> threads_;
};

}  // namespace beltsim
