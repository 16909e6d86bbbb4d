// A frame moves the network along, but never waits for it: against a server that takes connections and then says
// nothing, the transports' updates stay as short as when there is nothing to do.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "engine/http/CurlTransport.h"
#include "engine/socket/BeastWebSocketTransport.h"

namespace VL {
namespace {

/// Listens on loopback; the kernel completes the connections, and nobody ever reads or answers them.
class SilentServer {
 public:
  SilentServer() : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    bind(_socket, reinterpret_cast<sockaddr*>(&address), size);
    listen(_socket, 64);
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    _port = ntohs(address.sin_port);
  }
  ~SilentServer() { close(_socket); }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  std::string Url(const char* scheme, const char* path) const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(_port) + path;
  }

 private:
  int _socket;
  int _port = 0;
};

/// Times each update separately and reports the longest, which is what a frame would have waited.
template <typename Update>
void MeasureUpdates(benchmark::State& state, Update&& update) {
  double longest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    update();
    longest =
        std::max(longest, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["longest_us"] = longest;
}

void Unanswered_http(benchmark::State& state) {
  const SilentServer server;
  CurlTransport transport;
  const auto transfer = std::make_shared<HttpTransfer>(HttpRequest{.method = HttpMethod::POST,
                                                                   .url = server.Url("http", "/load"),
                                                                   .headers = {{"Content-Type", "application/json"}},
                                                                   .body = "{}"});
  transport.Begin(transfer);
  MeasureUpdates(state, [&] { transport.Update(); });
  if (transfer->IsDone()) state.SkipWithError("the silent server answered");
}
BENCHMARK(Unanswered_http)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void Unanswered_socket(benchmark::State& state) {
  const SilentServer server;
  BeastWebSocketTransport transport;
  const auto channel = std::make_shared<WebSocketChannel>(server.Url("ws", "/socket.io/?EIO=4&transport=websocket"));
  transport.Begin(channel);
  channel->Send("40");
  MeasureUpdates(state, [&] { transport.Update(); });
  if (channel->IsOpen()) state.SkipWithError("the silent server took the handshake");
}
BENCHMARK(Unanswered_socket)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace VL
