#include "engine/socket/SocketIOClient.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/http/Http.h"
#include "engine/socket/SocketIOFrame.h"
#include "engine/socket/WebSockets.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScriptedTransport.h"

namespace VL {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Opens every WebSocket at once and lets the test speak for the server.
class ScriptedWebSockets : public WebSocketTransport {
 public:
  void Begin(const std::shared_ptr<WebSocketChannel>& channel) override {
    if (!isHeldBack) channel->Opened();
    _channel = channel;
  }
  void Update() override {
    const auto channel = _channel.lock();
    if (!channel) return;
    for (std::string& frame : channel->TakeOutgoing()) sent.push_back(std::move(frame));
    if (channel->IsCloseRequested()) channel->Closed();
  }

  void Push(std::string frame) {
    if (const auto channel = _channel.lock()) channel->Receive(std::move(frame));
  }
  void Break() {
    if (const auto channel = _channel.lock()) channel->Closed("the line broke");
  }
  bool IsHeld() const { return !_channel.expired(); }
  void Open() {
    if (const auto channel = _channel.lock()) channel->Opened();
  }

  std::vector<std::string> sent;
  /// Leaves each new WebSocket connecting until the test opens it.
  bool isHeldBack = false;

 private:
  std::weak_ptr<WebSocketChannel> _channel;
};

class SocketIOClientTest : public EngineFixture {
 protected:
  SocketIOClientTest() : http(handshakes), webSockets(sockets) {
    client->onMessage = Unowned([this](const SocketIOClient::Message& message) { heard.push_back(message.name); });
    client->onClosed = Unowned([this] { heard.push_back("closed"); });
    client->onError = Unowned([this](const std::string& error) { heard.push_back("error " + error); });
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      http.Update();
      webSockets.Update();
      Step();
    }
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * Engine::FRAMES_PER_SECOND)); }

  /// Answers the handshake that the client is waiting for, and welcomes it.
  void Welcome(const std::string& heartbeat = "3") {
    handshakes.Answer(fmt::format("s{}:{}:60:websocket,xhr-polling", handshakes.urls.size(), heartbeat));
    Frames();
    sockets.Push("1::");
    Frames();
  }

  /// When, in seconds after the first, the client asked for each handshake.
  std::vector<double> HandshakeTimes(double seconds) {
    std::vector<double> times;
    const double start = engine.RealTime();
    for (int frame = 0; frame < seconds * Engine::FRAMES_PER_SECOND; ++frame) {
      const size_t asked = handshakes.urls.size();
      const double now = engine.RealTime();
      Frames();
      if (handshakes.urls.size() > asked) times.push_back(std::round((now - start) * 10) / 10);
      if (!handshakes.Open().empty()) handshakes.Answer("", 503);
    }
    return times;
  }

  ScriptedTransport handshakes;
  Http http;
  ScriptedWebSockets sockets;
  WebSockets webSockets;
  std::shared_ptr<SocketIOClient> client = SocketIOClient::Create("http://127.0.0.1:18080");
  std::vector<std::string> heard;
};

TEST_F(SocketIOClientTest, TakesAConnectionThatStaysQuietForTheHeartbeatTimeOutForDropped) {
  client->Connect();
  Frames();
  Welcome("3");
  EXPECT_EQ(client->HeartbeatTimeout(), 3);
  // Heartbeats keep it, and each is answered.
  for (int beat = 0; beat < 5; ++beat) {
    Seconds(2);
    sockets.Push("2::");
  }
  Frames(2);
  EXPECT_TRUE(client->IsConnected());
  EXPECT_EQ(std::ranges::count(sockets.sent, "2::"), 5);

  // A frozen server: the WebSocket itself stays open.
  Seconds(2.9);
  EXPECT_TRUE(client->IsConnected());
  Seconds(0.2);
  EXPECT_FALSE(client->IsConnected());
  EXPECT_FALSE(sockets.IsHeld());
  // It is tried again like any dropped connection.
  Seconds(0.6);
  EXPECT_EQ(handshakes.urls.size(), 2u);
  Welcome();
  EXPECT_TRUE(client->IsConnected());
  EXPECT_THAT(heard, ElementsAre("connect", "connect"));
}

TEST_F(SocketIOClientTest, KeepsAQuietConnectionWhenTheServerSendsNoHeartbeats) {
  client->Connect();
  Frames();
  Welcome("");
  Seconds(120);
  EXPECT_TRUE(client->IsConnected());
}

TEST_F(SocketIOClientTest, WaitsLongerBeforeEachAttemptAndThenReportsTheConnectionClosed) {
  client->Connect();
  Frames();
  Welcome();
  sockets.Break();
  EXPECT_THAT(HandshakeTimes(6), ElementsAre(0.5, 1.5, 3.5));
  EXPECT_THAT(heard, ElementsAre("connect", "closed"));
}

TEST_F(SocketIOClientTest, FindsAServerThatRestartsWithinASecondAndStartsOverOnTheNextDrop) {
  client->Connect();
  Frames();
  Welcome();
  sockets.Break();
  Frames();
  client->Emit("hello", "{}");
  // Down for a second: the first attempt meets nobody, the second finds it back.
  EXPECT_THAT(HandshakeTimes(1), ElementsAre(0.5));
  Seconds(0.6);
  Welcome();
  EXPECT_TRUE(client->IsConnected());
  // What was sent while it was down goes on the new connection.
  EXPECT_THAT(sockets.sent, ElementsAre(R"(5:::{"name":"hello","args":"{}"})"));

  sockets.Break();
  EXPECT_THAT(HandshakeTimes(4), ElementsAre(0.5, 1.5, 3.5));
  EXPECT_THAT(heard, ElementsAre("connect", "connect", "closed"));
}

TEST_F(SocketIOClientTest, ReportsAFirstConnectionThatTheServerNeverAnswers) {
  client->Connect();
  Frames();
  Seconds(SocketIOClient::CONNECT_TIMEOUT - 0.1);
  EXPECT_THAT(heard, IsEmpty());
  Seconds(0.2);
  ASSERT_THAT(heard, ElementsAre(testing::StartsWith("error ")));
  EXPECT_TRUE(handshakes.Open().empty());
}

TEST_F(SocketIOClientTest, DecodesErrorFramesAndReconnectsWhenTheServerAdvisesIt) {
  const struct {
    std::string frame;
    std::string heard;
  } CASES[] = {
      {"7:::2", "error unauthorized"},
      {"7:::0", "error transport not supported"},
      {"7:::", "error the server reported an error"},
      {"7:::too busy+later", "error too busy (advice: later)"},
      {"7:::9+9", "error 9 (advice: 9)"},
  };
  client->Connect();
  Frames();
  Welcome();
  for (const auto& [frame, expected] : CASES) {
    heard.clear();
    sockets.Push(frame);
    Frames();
    EXPECT_THAT(heard, ElementsAre(expected)) << frame;
    EXPECT_TRUE(client->IsConnected()) << frame;
  }

  // A session that the server no longer knows: the client makes a new one.
  heard.clear();
  sockets.Push("7:::1+0");
  Frames();
  EXPECT_FALSE(client->IsConnected());
  Seconds(0.6);
  Welcome();
  EXPECT_TRUE(client->IsConnected());
  EXPECT_THAT(heard, ElementsAre("connect"));
}

// All before the client looks again: the WebSocket opens, the server says that it never took the handshake, and closes.
TEST_F(SocketIOClientTest, FollowsTheAdviceOfAServerThatClosesTheFirstWebSocketAtOnce) {
  sockets.isHeldBack = true;
  client->Connect();
  Frames();
  handshakes.Answer("s1:3:60:websocket");
  Frames();
  sockets.Open();
  sockets.Push("7:::1+0");
  sockets.Break();
  Frames();
  EXPECT_THAT(heard, IsEmpty());

  sockets.isHeldBack = false;
  Seconds(SocketIOClient::FIRST_RETRY_DELAY + 0.1);
  Welcome();
  EXPECT_TRUE(client->IsConnected());
  EXPECT_THAT(heard, ElementsAre("connect"));
}

}  // namespace
}  // namespace VL
