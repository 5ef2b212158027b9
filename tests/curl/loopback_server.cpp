/*
 * Implements a one-connection server with blocking sockets. The constructor binds a port, listen()
 * opens it, and awaitRequest() accepts a connection on which send(), hangUp() and awaitHangUp()
 * then work. A new awaitRequest() first closes the previous connection.
 */
#include "curl/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace beltsim {

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
  // Keeps libcurl from sending loopback requests through a proxy set in the environment.
  setenv("no_proxy", "*", 1);
  // Connections inherit it, so no wait here is endless.
  const timeval patience{.tv_sec = 60};
  setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The address has port 0, so the system picks a free one and getsockname() reads it back.
  if (bind(listener_, generic, size) != 0 || getsockname(listener_, generic, &size) != 0) {
    throw std::runtime_error("No loopback port");
  }
  port_ = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
  hangUp();
  close(listener_);
}

std::string LoopbackServer::url(std::string_view scheme) const {
  return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + "/probe";
}

void LoopbackServer::listen() const { ::listen(listener_, SOMAXCONN); }

std::string LoopbackServer::awaitRequest() {
  hangUp();
  connection_ = accept(listener_, nullptr, nullptr);
  std::array<char, 4096> bytes;
  // One read of at most 4096 bytes. A failure or timeout gives -1, which becomes an empty string.
  const ssize_t size = recv(connection_, bytes.data(), bytes.size(), 0);
  return std::string(bytes.data(), std::max<ssize_t>(size, 0));
}

void LoopbackServer::send(std::string_view bytes) const {
  ::send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void LoopbackServer::hangUp() {
  // Resetting to -1 makes a second call harmless, such as the one from the destructor.
  if (connection_ >= 0) close(std::exchange(connection_, -1));
}

bool LoopbackServer::awaitHangUp() const {
  char byte = 0;
  // Only an orderly close reads as 0; a timeout, an error or further data gives false.
  return recv(connection_, &byte, 1, 0) == 0;
}

}  // namespace beltsim
