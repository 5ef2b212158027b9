#pragma once

#include <string>
#include <string_view>

namespace beltsim {

// A server on a free loopback port that does nothing unless the test tells it to.
class LoopbackServer {
 public:
  // The port is reserved, but connections are refused until listen().
  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string url(std::string_view scheme = "http") const;
  void listen() const;
  // Takes the next connection and gives the first bytes sent on it.
  std::string awaitRequest();
  void send(std::string_view bytes) const;
  void hangUp();
  // Waits for the client to close the connection.
  bool awaitHangUp() const;

 private:
  int listener_;
  int connection_ = -1;
  int port_ = 0;
};

}  // namespace beltsim
