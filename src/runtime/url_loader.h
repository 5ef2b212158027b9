#pragma once

#include <functional>
#include <string>

#include "runtime/http_client.h"

namespace beltsim {

// Sends one GET at a time and tells how it went.
class UrlLoader {
 public:
  using Listener = std::function<void()>;

  explicit UrlLoader(HttpClient& http) : http_(http) {}

  void load(const std::string& url, Listener onComplete, Listener onError);
  // Drops the request; neither listener hears of it again.
  void close();
  // Calls the listener for an outcome that has come in.
  void deliver();

 private:
  HttpClient& http_;
  Listener onComplete_;
  Listener onError_;
};

}  // namespace beltsim
