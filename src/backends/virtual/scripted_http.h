#pragma once

#include <optional>
#include <string>
#include <utility>

#include "runtime/http_client.h"

namespace beltsim {

// A network on which a request stays unanswered until somebody calls finish().
class ScriptedHttp : public HttpClient {
 public:
  void get(const std::string& /*url*/) override {
    ++requestCount_;
    isPending_ = true;
    outcome_.reset();
  }

  void cancel() override {
    isPending_ = false;
    outcome_.reset();
  }

  std::optional<HttpOutcome> takeOutcome() override { return std::exchange(outcome_, std::nullopt); }

  // Ends the request under way, if there is one.
  void finish(HttpOutcome outcome) {
    if (std::exchange(isPending_, false)) outcome_ = outcome;
  }

  int requestCount() const { return requestCount_; }

 private:
  int requestCount_ = 0;
  bool isPending_ = false;
  std::optional<HttpOutcome> outcome_;
};

}  // namespace beltsim
