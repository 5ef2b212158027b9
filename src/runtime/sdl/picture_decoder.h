#pragma once

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "runtime/assets.h"
#include "runtime/owned.h"

namespace beltsim {

using Bitmap = Owned<SDL_Surface, SDL_FreeSurface>;

struct DecodedPicture {
  const Picture* picture = nullptr;
  // The size that was asked for, then a few more, each half the one before. None if the file is damaged.
  std::vector<Bitmap> bitmaps;
};

// Turns pictures into pixels, on all cores at once.
class PictureDecoder {
 public:
  // `wake` is called from a decoding thread when a picture is ready.
  PictureDecoder(bool premultiply, std::function<void()> wake);

  void request(const Picture& picture, int width);
  std::optional<DecodedPicture> take();
  // Waits for the next picture; there must be one under way.
  DecodedPicture await();

 private:
  struct Job {
    const Picture* picture;
    int width;
  };

  void work(const std::stop_token& closing);
  std::optional<Job> awaitJob(const std::stop_token& closing);

  bool premultiply_;
  std::function<void()> wake_;
  std::mutex mutex_;
  std::condition_variable_any requested_;
  std::condition_variable finished_;
  std::deque<Job> jobs_;
  std::deque<DecodedPicture> results_;
  std::vector<std::jthread> threads_;
};

}  // namespace beltsim
