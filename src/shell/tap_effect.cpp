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
    Clip& symbol = layer_->addChild("symClick");
    symbol.setTransform(Matrix::translation(point));
    stage.timers().setTimeout(kLifetime,
                              [this, held = symbol.shared_from_this()] { removeClickScreenSymbol(*held); });
  });
}

void TapEffect::removeClickScreenSymbol(Clip& symbol) {
  root_.stage().log().guard(kStageTapError, [&] { layer_->removeChild(symbol); });
}

}  // namespace beltsim
