#include "backends/curl/curl_client.h"

#include <curl/curl.h>

#include <utility>

#include "runtime/owned.h"

namespace beltsim {
namespace {

// libcurl shortens a wait by itself when one of its own timers is due.
constexpr int kLongestWaitMs = 1000;
// Statuses under this one only announce that an answer is on its way.
constexpr long kFirstFinalStatus = 200;

std::size_t discard(char* /*bytes*/, std::size_t size, std::size_t count, void* /*user*/) {
  return size * count;
}

void configure(CURL* transfer, const std::string& url) {
  curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, discard);
  curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  // A connection kept from before the network went away would hang instead of failing.
  curl_easy_setopt(transfer, CURLOPT_FORBID_REUSE, 1L);
  // Without this, dropping a transfer waits for its name look-up, however long that takes.
  curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
}

// Runs a transfer until its status is known. One that is dropped counts as failed.
HttpOutcome awaitStatus(CURLM* session, CURL* transfer, const std::stop_token& dropped) {
  const std::stop_callback interrupt(dropped, [session] { curl_multi_wakeup(session); });
  while (!dropped.stop_requested()) {
    int running = 0;
    long status = 0;
    curl_multi_perform(session, &running);
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    if (status >= kFirstFinalStatus) return HttpOutcome::kAnswered;
    if (running == 0 || curl_multi_poll(session, nullptr, 0, kLongestWaitMs, nullptr) != CURLM_OK) break;
  }
  return HttpOutcome::kFailed;
}

HttpOutcome fetch(CURLM* session, const std::string& url, const std::stop_token& dropped) {
  const Owned<CURL, curl_easy_cleanup> transfer(curl_easy_init());
  if (session == nullptr || !transfer) return HttpOutcome::kFailed;
  configure(transfer.get(), url);
  curl_multi_add_handle(session, transfer.get());
  const HttpOutcome outcome = awaitStatus(session, transfer.get(), dropped);
  curl_multi_remove_handle(session, transfer.get());
  return outcome;
}

}  // namespace

CurlClient::CurlClient(std::function<void()> wake) : wake_(std::move(wake)) {}

CurlClient::~CurlClient() { cancel(); }

void CurlClient::get(const std::string& url) {
  cancel();
  latest_ = {};
  waiting_.post({url, latest_.get_token()});
  if (!thread_.joinable()) thread_ = std::jthread(std::bind_front(&CurlClient::serve, this));
}

void CurlClient::cancel() { latest_.request_stop(); }

std::optional<HttpOutcome> CurlClient::takeOutcome() {
  while (const auto request = finished_.take()) {
    if (!request->dropped.stop_requested()) return request->outcome;
  }
  return std::nullopt;
}

void CurlClient::serve(const std::stop_token& closing) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  // One session for all requests, since it keeps the root certificates, which are slow to read.
  Owned<CURLM, curl_multi_cleanup> session(curl_multi_init());
  while (auto request = waiting_.await(closing)) {
    request->outcome = fetch(session.get(), request->url, request->dropped);
    if (request->dropped.stop_requested()) continue;
    finished_.post(std::move(*request));
    wake_();
  }
  session.reset();
  curl_global_cleanup();
}

}  // namespace beltsim
