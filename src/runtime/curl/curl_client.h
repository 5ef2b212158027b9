#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "runtime/http_client.h"

namespace beltsim {

// HTTP through libcurl. All of libcurl's work, its initialisation included, happens on a thread that starts
// with the first request. A name look-up that hangs is left behind, never waited for.
class CurlClient final : public HttpClient {
 public:
  // `wake` is called from the client's thread when there is an outcome to take.
  explicit CurlClient(std::function<void()> wake);
  ~CurlClient() override;

  void get(const std::string& url) override;
  void cancel() override;
  std::optional<HttpOutcome> takeOutcome() override;

 private:
  struct Request {
    std::string url;
    std::stop_token dropped;
  };

  void serve(const std::stop_token& closing);
  std::optional<Request> awaitRequest(const std::stop_token& closing);
  void report(const Request& request, HttpOutcome outcome);

  std::function<void()> wake_;
  std::stop_source latest_;
  std::mutex mutex_;
  std::condition_variable_any requested_;
  std::optional<Request> waiting_;
  std::optional<HttpOutcome> outcome_;
  std::jthread thread_;
};

}  // namespace beltsim
