/*
 * Holds the listeners of the current request and, once deliver() finds an outcome, calls the one
 * that fits.
 */
#include "runtime/url_loader.h"

#include <utility>

namespace beltsim {

void UrlLoader::load(const std::string& url, Listener onComplete, Listener onError) {
  onComplete_ = std::move(onComplete);
  onError_ = std::move(onError);
  http_.get(url);
}

void UrlLoader::close() {
  onComplete_ = onError_ = nullptr;
  http_.cancel();
}

void UrlLoader::deliver() {
  const auto outcome = http_.takeOutcome();
  if (!outcome) return;
  // Calls a copy, so a listener may itself call load() or close(). An empty listener is passed
  // over.
  if (const Listener listener = *outcome == HttpOutcome::kAnswered ? onComplete_ : onError_) listener();
}

}  // namespace beltsim
