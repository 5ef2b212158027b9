#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "runtime/http_client.h"
#include "runtime/mailbox.h"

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
    HttpOutcome outcome = HttpOutcome::kFailed;
  };

  void serve(const std::stop_token& closing);

  std::function<void()> wake_;
  std::stop_source latest_;
  Mailbox<Request> waiting_;
  Mailbox<Request> finished_;
  std::jthread thread_;
};

}  // namespace beltsim
