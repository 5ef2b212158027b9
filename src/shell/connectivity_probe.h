#pragma once

#include <string>
#include <utility>

#include "runtime/clip.h"

namespace beltsim {

// Asks the probe address every four seconds and listens for two. An answer hides the root's notice of lost
// connection and a failure shows it; silence changes nothing.
class ConnectivityProbe {
 public:
  ConnectivityProbe(Clip& root, std::string url) : root_(root), url_(std::move(url)) {}

  void start();

 private:
  void checkConnection();
  void onComplete() const;
  void onError() const;

  Clip& root_;
  const std::string url_;
  bool isConnectNetwork_ = false;  // a request is being listened for; it says nothing about being online
};

}  // namespace beltsim
