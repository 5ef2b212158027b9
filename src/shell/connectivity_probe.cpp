/*
 * A repeating timer sends a request and drops it by turns, and the listeners set the notice on the
 * root.
 */
#include "shell/connectivity_probe.h"

#include "runtime/stage.h"
#include "state/labels.h"

namespace beltsim {
namespace {

constexpr std::chrono::milliseconds kTick{2000};
constexpr std::string_view kNotice = "areaNetwork";

}  // namespace

void ConnectivityProbe::start() {
  root_.stage().timers().setInterval(kTick, [this] { checkConnection(); });
}

void ConnectivityProbe::checkConnection() {
  UrlLoader& urlLoader = root_.stage().urlLoader();
  // Odd ticks send and even ticks close, so the first request leaves 2000 ms after start() and is
  // dropped at 4000 ms.
  isConnectNetwork_ = !isConnectNetwork_;
  if (!isConnectNetwork_) return urlLoader.close();
  urlLoader.load(
      url_, [this] { onComplete(); }, [this] { onError(); });
}

void ConnectivityProbe::onComplete() const { root_.child(kNotice).gotoAndStop(label::kNone); }

void ConnectivityProbe::onError() const { root_.child(kNotice).gotoAndStop(label::kActive); }

}  // namespace beltsim
