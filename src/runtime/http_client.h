#pragma once

#include <optional>
#include <string>

namespace beltsim {

enum class HttpOutcome {
  kAnswered,  // with any status
  kFailed,
};

// Runs one HTTP GET at a time and throws the body away. Every call comes from the UI thread, and none
// may block it.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Drops any request that is still under way.
  virtual void get(const std::string& url) = 0;
  // Drops the request under way; its outcome is never reported.
  virtual void cancel() = 0;
  // The outcome of the last request, once.
  virtual std::optional<HttpOutcome> takeOutcome() = 0;
};

}  // namespace beltsim
