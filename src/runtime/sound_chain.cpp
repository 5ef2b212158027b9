#include "runtime/sound_chain.h"

#include <deque>
#include <utility>

namespace beltsim {

// The steps still to come. Only the playback that the chain waits for owns them, so they go, and the chain's
// owners with them, as soon as that playback is stopped.
class SoundChain::Steps : public std::enable_shared_from_this<Steps> {
 public:
  using Step = std::function<void(Steps&)>;

  Steps(SoundPlayer& player, Owners owners) : player_(player), owners_(std::move(owners)) {}

  void add(Step step) {
    pending_.push_back(std::move(step));
    run();
  }

  // A null sound never reports an end, so the chain waits for good and is let go.
  void playAndWait(SoundHandle sound) {
    isWaiting_ = true;
    if (!sound) return;
    player_.play(sound.asset(), [self = shared_from_this()] {
      self->isWaiting_ = false;
      self->run();
    });
  }

  void loop(SoundHandle sound, int repeats) {
    if (sound) player_.loop(sound.asset(), repeats);
  }

 private:
  void run() {
    while (!isWaiting_ && !pending_.empty()) {
      const Step step = std::move(pending_.front());
      pending_.pop_front();
      step(*this);
    }
  }

  SoundPlayer& player_;
  Owners owners_;
  std::deque<Step> pending_;
  bool isWaiting_ = false;
};

SoundChain::SoundChain(SoundPlayer& player, Owners owners)
    : steps_(std::make_shared<Steps>(player, std::move(owners))) {}

SoundChain SoundChain::then(SoundHandle sound) {
  return then([sound] { return sound; });
}

SoundChain SoundChain::then(std::function<SoundHandle()> choose) {
  steps_->add([choose = std::move(choose)](Steps& steps) { steps.playAndWait(choose()); });
  return *this;
}

SoundChain SoundChain::thenDo(std::function<void()> action) {
  steps_->add([action = std::move(action)](Steps&) { action(); });
  return *this;
}

void SoundChain::thenLoop(SoundHandle sound, int repeats) {
  thenLoop([sound] { return sound; }, repeats);
}

void SoundChain::thenLoop(std::function<SoundHandle()> choose, int repeats) {
  steps_->add([choose = std::move(choose), repeats](Steps& steps) { steps.loop(choose(), repeats); });
}

}  // namespace beltsim
