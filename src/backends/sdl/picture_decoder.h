#pragma once

#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "backends/sdl/texture.h"
#include "runtime/assets.h"
#include "runtime/mailbox.h"

namespace beltsim {

struct DecodedPicture {
  const Picture* picture = nullptr;
  // The size that was asked for, then as many as were asked for, each half the one before. None if the file
  // is damaged, or if there was no memory for it.
  std::vector<Texture> textures;
  // Worth asking for again, when some memory may have come free.
  bool isShortOfMemory = false;
};

// Turns pictures into pixels, on all cores at once.
class PictureDecoder {
 public:
  // Where the pixels go: makeBitmap(), unless a test wants memory to run out.
  using BitmapMaker = std::function<Bitmap(int width, int height)>;

  // `wake` is called from a decoding thread when a picture is ready.
  explicit PictureDecoder(std::function<void()> wake, BitmapMaker makeBitmap = beltsim::makeBitmap);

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
  BitmapMaker makeBitmap_;
  Mailbox<Job> jobs_;
  Mailbox<DecodedPicture> results_;
  std::vector<std::jthread> threads_;
};

}  // namespace beltsim
