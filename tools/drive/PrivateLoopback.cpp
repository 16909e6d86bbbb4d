#include "tools/drive/PrivateLoopback.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace VL::Drive {
namespace {

struct Ends {
  int local = 0;
  int peer = 0;
};

/// The ports of a connected TCP socket over IPv4, or nothing for any other descriptor.
std::optional<Ends> PortsOf(int fd) {
  sockaddr_in local{};
  sockaddr_in peer{};
  socklen_t size = sizeof local;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0 || local.sin_family != AF_INET) return {};
  size = sizeof peer;
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return {};
  return Ends{ntohs(local.sin_port), ntohs(peer.sin_port)};
}

std::vector<int> OpenDescriptors() {
  std::vector<int> fds;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    try {
      fds.push_back(std::stoi(entry.path().filename().string()));
    } catch (const std::exception&) {
    }
  }
  return fds;
}

void Require(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(std::string("cannot keep the loopback to this copy: ") + what);
}

/// A new pair of connected sockets over loopback, made through a listener of its own.
std::pair<int, int> NewPair() {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  Require(listener >= 0, "no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  Require(bind(listener, reinterpret_cast<sockaddr*>(&address), size) == 0 && listen(listener, 1) == 0 &&
              getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) == 0,
          "no listener");
  const int client = socket(AF_INET, SOCK_STREAM, 0);
  Require(client >= 0 && connect(client, reinterpret_cast<sockaddr*>(&address), size) == 0, "no connection");
  const int server = accept(listener, nullptr, nullptr);
  Require(server >= 0, "no accepted connection");
  close(listener);
  return {client, server};
}

/// What has arrived at `from` and is not yet read, left where it is for the other copy.
std::string Unread(int from) {
  std::string bytes(1 << 20, '\0');
  const ssize_t size = recv(from, bytes.data(), bytes.size(), MSG_PEEK | MSG_DONTWAIT);
  bytes.resize(size > 0 ? static_cast<size_t>(size) : 0);
  return bytes;
}

void SendAll(int to, const std::string& bytes) {
  for (size_t sent = 0; sent < bytes.size();) {
    const ssize_t size = send(to, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    Require(size > 0, "cannot copy the unread bytes");
    sent += static_cast<size_t>(size);
  }
}

/// Puts `replacement` under the descriptor `old`, with the same blocking mode and the same delay rule.
void Replace(int old, int replacement) {
  int noDelay = 0;
  socklen_t size = sizeof noDelay;
  if (getsockopt(old, IPPROTO_TCP, TCP_NODELAY, &noDelay, &size) == 0) {
    setsockopt(replacement, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
  }
  const int flags = fcntl(old, F_GETFL);
  const int descriptorFlags = fcntl(old, F_GETFD);
  Require(flags >= 0 && fcntl(replacement, F_SETFL, flags) == 0, "cannot copy the blocking mode");
  Require(dup2(replacement, old) == old, "cannot replace the descriptor");
  if (descriptorFlags >= 0) fcntl(old, F_SETFD, descriptorFlags);
  close(replacement);
}

}  // namespace

void KeepLoopbackToItself(int port) {
  std::vector<std::pair<int, Ends>> sockets;
  for (const int fd : OpenDescriptors()) {
    if (const std::optional<Ends> ends = PortsOf(fd)) sockets.emplace_back(fd, *ends);
  }
  for (const auto& [client, clientEnds] : sockets) {
    if (clientEnds.peer != port) continue;
    for (const auto& [server, serverEnds] : sockets) {
      if (serverEnds.local != port || serverEnds.peer != clientEnds.local) continue;
      const auto [newClient, newServer] = NewPair();
      // Each end's unread bytes arrive at its replacement, sent from the other replacement.
      SendAll(newServer, Unread(client));
      SendAll(newClient, Unread(server));
      Replace(client, newClient);
      Replace(server, newServer);
      break;
    }
  }
}

}  // namespace VL::Drive
