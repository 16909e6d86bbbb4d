// The Socket.IO client against a stock server of protocol revision 1, run under node, on loopback and in real time.
// ./check installs the server's package; without it the test is skipped, unless SOLVANTIDE_REQUIRE_PEERS is set.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "base/DataSerializer.h"
#include "base/Strings.h"
#include "engine/http/CurlTransport.h"
#include "engine/http/Http.h"
#include "engine/socket/BeastWebSocketTransport.h"
#include "engine/socket/SocketIOClient.h"
#include "engine/socket/WebSockets.h"
#include "tests/support/EngineFixture.h"

extern char** environ;

namespace VL {
namespace {

using testing::ElementsAre;
using WallClock = std::chrono::steady_clock;

constexpr int HEARTBEAT_TIMEOUT = 3;
constexpr int HEARTBEAT_INTERVAL = 1;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

double SecondsSince(WallClock::time_point start) {
  return std::chrono::duration<double>(WallClock::now() - start).count();
}

/// One run of the server script: its output read line by line, its input taking commands.
class NodePeer {
 public:
  NodePeer(const std::string& port, const std::string& transports) {
    const std::string script = Env("SOLVANTIDE_PEERS") + "/server.js";
    std::vector<std::string> words = {
        "node", script, port, std::to_string(HEARTBEAT_TIMEOUT), std::to_string(HEARTBEAT_INTERVAL), transports};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int input[2], output[2];
    if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("cannot make pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    for (const int end : {input[0], input[1], output[0], output[1]}) posix_spawn_file_actions_addclose(&actions, end);
    const int spawned = posix_spawnp(&_pid, "node", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    _input = input[1];
    _output = output[0];
    if (spawned != 0) throw std::runtime_error("cannot start node");
    fcntl(_output, F_SETFL, O_NONBLOCK);
  }

  ~NodePeer() { Stop(SIGKILL); }
  NodePeer(const NodePeer&) = delete;
  NodePeer& operator=(const NodePeer&) = delete;

  void Command(const std::string& line) {
    const std::string text = line + "\n";
    ASSERT_EQ(write(_input, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  void Signal(int signal) { kill(_pid, signal); }
  void Stop(int signal = SIGTERM) {
    if (_pid == 0) return;
    kill(_pid, SIGCONT);
    kill(_pid, signal);
    waitpid(_pid, nullptr, 0);
    _pid = 0;
    close(_input);
    close(_output);
  }

  /// The lines printed since the last call.
  std::vector<std::string> TakeLines() {
    char buffer[4096];
    for (ssize_t got; (got = read(_output, buffer, sizeof buffer)) > 0;) _pending.append(buffer, got);
    std::vector<std::string> lines;
    for (size_t end; (end = _pending.find('\n')) != std::string::npos; _pending.erase(0, end + 1)) {
      lines.push_back(_pending.substr(0, end));
    }
    return lines;
  }

 private:
  pid_t _pid = 0;
  int _input = -1;
  int _output = -1;
  std::string _pending;
};

class SocketIOPeerTest : public EngineFixture {
 protected:
  SocketIOPeerTest() : http(curl), webSockets(beast) {}

  void SetUp() override {
    const std::filesystem::path modules = Env("NODE_PATH");
    if (modules.empty() || !std::filesystem::exists(modules / "socket.io")) {
      if (!Env("SOLVANTIDE_REQUIRE_PEERS").empty()) FAIL() << "the test peers are not installed in " << modules;
      GTEST_SKIP() << "the test peers are not installed; ./check installs them";
    }
  }

  /// Starts the server, on the port of the last one when there was one.
  void StartServer(const std::string& transports = "websocket") {
    peer = std::make_unique<NodePeer>(port.empty() ? "0" : port, transports);
    const auto start = WallClock::now();
    while (SecondsSince(start) < 10) {
      for (const std::string& line : peer->TakeLines()) {
        if (line.starts_with("listening ")) {
          port = line.substr(10);
          return;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    FAIL() << "the server did not start";
  }

  std::shared_ptr<SocketIOClient> Connect() {
    auto client = SocketIOClient::Create("http://127.0.0.1:" + port);
    client->onMessage = Unowned([this](const SocketIOClient::Message& message) {
      heard.push_back(message.name + " " + DataSerializer::Serialize(message.FirstArgAsDictionary()));
    });
    client->onClosed = Unowned([this] { heard.push_back("closed"); });
    client->onError = Unowned([this](const std::string& error) { heard.push_back("error " + error); });
    client->Connect();
    return client;
  }

  /// Runs frames at the engine's pace, as the game does, until the condition holds or the time is up; false when it is
  /// up. A busy machine makes frames late, and the engine's clock then catches up, as the game's loop does.
  bool RunUntil(const std::function<bool()>& condition, double seconds) {
    const auto start = WallClock::now();
    const double startTime = engine.RealTime();
    while (SecondsSince(start) < seconds) {
      http.Update();
      webSockets.Update();
      do {
        Step();
      } while (engine.RealTime() - startTime < SecondsSince(start));
      if (peer) {
        for (std::string& line : peer->TakeLines()) said.push_back(std::move(line));
      }
      if (condition()) return true;
      std::this_thread::sleep_until(start + std::chrono::duration_cast<WallClock::duration>(
                                                std::chrono::duration<double>(engine.RealTime() - startTime)));
    }
    return false;
  }
  bool Hears(const std::string& what, double seconds) {
    return RunUntil([&] { return std::ranges::find(heard, what) != heard.end(); }, seconds);
  }
  bool Says(const std::string& what, double seconds) {
    return RunUntil([&] { return std::ranges::find(said, what) != said.end(); }, seconds);
  }

  CurlTransport curl;
  Http http;
  BeastWebSocketTransport beast;
  WebSockets webSockets;
  std::unique_ptr<NodePeer> peer;
  std::string port;
  std::vector<std::string> heard;
  /// What the server printed.
  std::vector<std::string> said;
};

TEST_F(SocketIOPeerTest, TradesEventsBothWaysAndKeepsTheConnectionWithHeartbeats) {
  StartServer();
  const auto client = Connect();
  ASSERT_TRUE(Hears("connect {}", 5));
  EXPECT_EQ(client->HeartbeatTimeout(), HEARTBEAT_TIMEOUT);
  ASSERT_TRUE(Says("connection", 2));

  // The parameters cross as one text of JSON, and come back as the object that it holds.
  client->Emit("echo", R"({"word":"やあ","lv":3})");
  ASSERT_TRUE(Hears(R"(echo_result {"word":"やあ","lv":3})", 5));
  EXPECT_THAT(said, testing::Contains(R"(heard echo string {"word":"やあ","lv":3})"));
  peer->Command(R"(emit round_end {"battle_field":{"round":2}})");
  EXPECT_TRUE(Hears(R"(round_end {"battle_field":{"round":2}})", 5));
  peer->Command(R"(emit text_args "{\"result\":1}")");
  EXPECT_TRUE(Hears(R"(text_args {"result":1})", 5));

  // Each side closes a connection that hears nothing for the time-out: both still hold it after twice that.
  RunUntil([] { return false; }, 2 * HEARTBEAT_TIMEOUT);
  EXPECT_TRUE(client->IsConnected());
  EXPECT_THAT(said, testing::Not(testing::Contains("disconnect")));
  EXPECT_THAT(heard, testing::Each(testing::Not(testing::AnyOf(testing::Eq("closed"), testing::StartsWith("error")))));
}

TEST_F(SocketIOPeerTest, ReportsASessionThatTheServerEndsAsClosedWithoutTryingAgain) {
  StartServer();
  const auto client = Connect();
  ASSERT_TRUE(Hears("connect {}", 5));
  peer->Command("close");
  ASSERT_TRUE(Hears("closed", 5));
  RunUntil([] { return false; }, 2);
  EXPECT_THAT(heard, ElementsAre("connect {}", "closed"));
  EXPECT_EQ(std::ranges::count(said, "connection"), 1);
}

TEST_F(SocketIOPeerTest, FindsAServerThatRestartsAfterWaitingAndGivesUpOnOneThatStaysDown) {
  StartServer();
  const auto client = Connect();
  ASSERT_TRUE(Hears("connect {}", 5));

  // Down for a second: the client waits between its attempts instead of spending them at once.
  peer->Stop();
  const auto down = WallClock::now();
  RunUntil([] { return false; }, 1);
  StartServer();
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }, 10));
  EXPECT_THAT(heard, ElementsAre("connect {}", "connect {}"));
  EXPECT_GT(SecondsSince(down), 1);
  client->Emit("echo", R"({"word":"again"})");
  EXPECT_TRUE(Hears(R"(echo_result {"word":"again"})", 5));

  // Down for good: three attempts, half a second, one and two apart, then the connection is reported closed.
  peer->Stop();
  peer.reset();
  const auto gone = WallClock::now();
  ASSERT_TRUE(Hears("closed", 10));
  EXPECT_NEAR(SecondsSince(gone), 3.5, 1);
}

TEST_F(SocketIOPeerTest, NoticesAFrozenServerWithinTheHeartbeatTimeOut) {
  StartServer();
  const auto client = Connect();
  ASSERT_TRUE(Hears("connect {}", 5));
  // The operating system keeps the line open for a stopped process; only the silence tells.
  peer->Signal(SIGSTOP);
  const auto frozen = WallClock::now();
  ASSERT_TRUE(RunUntil([&] { return !client->IsConnected(); }, HEARTBEAT_TIMEOUT + 1));
  EXPECT_LE(SecondsSince(frozen), HEARTBEAT_TIMEOUT + 0.5);

  // Thawed in time, it takes the client's next attempt.
  peer->Signal(SIGCONT);
  EXPECT_TRUE(RunUntil([&] { return client->IsConnected(); }, 10));
  EXPECT_THAT(heard, ElementsAre("connect {}", "connect {}"));
}

// As behind a balancer whose servers do not share their sessions: the WebSocket reaches a server that never took the
// handshake, and it answers with an error frame that advises reconnecting.
TEST_F(SocketIOPeerTest, HandshakesAgainWhenTheServerAdvisesItAfterForgettingTheSession) {
  StartServer();
  peer->Command("forget");
  ASSERT_TRUE(Says("forgetting", 5));
  const auto start = WallClock::now();
  const auto client = Connect();
  ASSERT_TRUE(Says("forgot", 5));
  ASSERT_TRUE(Hears("connect {}", 5)) << testing::PrintToString(heard);
  EXPECT_GE(SecondsSince(start), SocketIOClient::FIRST_RETRY_DELAY);
  EXPECT_LT(SecondsSince(start), 2 * SocketIOClient::FIRST_RETRY_DELAY + 1);
  // Neither the error nor its frame reaches the handler.
  EXPECT_THAT(heard, ElementsAre("connect {}"));
  client->Emit("echo", R"({"word":"again"})");
  EXPECT_TRUE(Hears(R"(echo_result {"word":"again"})", 5));
  EXPECT_EQ(std::ranges::count(said, "connection"), 1);
}

TEST_F(SocketIOPeerTest, RefusesAServerThatOffersNoWebSocket) {
  StartServer("xhr-polling,jsonp-polling");
  const auto client = Connect();
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 5));
  EXPECT_THAT(heard, ElementsAre("error handshake: the server offers no WebSocket session"));
  EXPECT_FALSE(client->IsConnected());
}

}  // namespace
}  // namespace VL
