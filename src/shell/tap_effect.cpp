#include "shell/tap_effect.h"

#include "runtime/log.h"
#include "runtime/stage.h"

namespace beltsim {
namespace {

constexpr std::chrono::milliseconds kLifetime{400};

}  // namespace

void TapEffect::start() {
  Stage& stage = root_.stage();
  // Added by code, it stays above every child that the root's timeline makes.
  layer_ = &root_.addChild("TapLayer", "tapLayer");
  stage.log().guard("Error Click Screen",
                    [&] { stage.pointers().onStageTap([this](Point point) { onClickStage(point); }); });
}

void TapEffect::onClickStage(Point point) {
  Stage& stage = root_.stage();
  stage.log().guard(kStageTapError, [&] {
    if (ripples_.size() >= kMostAlive) removeOldest();
    Clip& symbol = layer_->addChild("symClick");
    symbol.setTransform(Matrix::translation(point));
    const Timers::Id removal = stage.timers().setTimeout(
        kLifetime, [this, held = symbol.shared_from_this()] { removeClickScreenSymbol(*held); });
    ripples_.push_back({&symbol, removal});
  });
}

void TapEffect::removeClickScreenSymbol(Clip& symbol) {
  std::erase_if(ripples_, [&](const Ripple& ripple) { return ripple.symbol == &symbol; });
  root_.stage().log().guard(kStageTapError, [&] { layer_->removeChild(symbol); });
}

// Its timer goes with it, so that it neither fires on a clip that has left nor keeps it in memory.
void TapEffect::removeOldest() {
  const Ripple oldest = ripples_.front();
  ripples_.pop_front();
  root_.stage().timers().cancel(oldest.removal);
  layer_->removeChild(*oldest.symbol);
}

}  // namespace beltsim
