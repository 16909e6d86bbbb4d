/*
 * Runs the game's Socket.IO client against the sandbox server's sockets, mostly within the process
 * and once over real loopback sockets. A client made by Connected writes what it hears into one
 * list of strings, and the tests compare that list after a number of frames. Nothing moves by
 * itself: a message travels only while frames are stepped and the sockets are updated. Faults
 * added to the server cut handshakes or spoil its events, to show what the client then reports.
 * The last tests check the message format alone, without a server.
 */
#include <gmock/gmock.h>

#include "assets/OSInfo.h"
#include "base/DataSerializer.h"
#include "engine/http/Http.h"
#include "engine/socket/SocketIOClient.h"
#include "engine/socket/WebSockets.h"
#include "sandbox/server/InProcessWebSockets.h"
#include "sandbox/server/SocketEvents.h"
#include "tests/support/ApiFixture.h"
#include "tools/drive/LoopbackWebSockets.h"

namespace VL::Sandbox {
namespace {

using testing::ElementsAre;

/// Answers with the word it was given and the level of whoever sent it.
void Echo(SocketCall& socket) {
  // Refuse leaves the handler, so no ordinary answer follows. The client hears the refusal under
  // the same name, test_echo_result, with a result of 1 and this message.
  if (socket.call.request.Text("word") == "no") Refuse("いやです");
  socket.Answer("test_echo_result",
                {{"word", socket.call.request.Text("word")}, {"lv", socket.call.account.Status().at("lv")}});
}

// Defining this object is enough to register the event. The test_ prefix keeps it out of the
// answers that the sweep table has to name.
const SocketEvents EVENTS = {{"test_echo", Echo}};

class SocketHubTest : public ApiFixture {
 protected:
  SocketHubTest() : sockets(server), webSockets(sockets) {}

  // One turn steps the engine and then moves the sockets. The three turns of the default are
  // enough for a handshake and its welcome, or for an event and its answer.
  void Frames(int count = 3) {
    for (int i = 0; i < count; ++i) {
      Step();
      webSockets.Update();
    }
  }

  /// The parameters with which the game names its device.
  std::string Params(const std::string& word, const std::string& uuid = OSInfo::Inst().GetUuid()) {
    // Only the uuid can be replaced. The encrypted one stays that of this device, so with another
    // uuid the two no longer belong together and the server refuses the event.
    return DataSerializer::Serialize(
        {{"uuid", uuid}, {"encrypted", OSInfo::Inst().GetEncryptedUuid()}, {"word", word}});
  }

  // Sets the callbacks before connecting, so that the first outcome is recorded too. The
  // connection may have failed when this returns; a test that needs it checks IsConnected itself.
  std::shared_ptr<SocketIOClient> Connected() {
    auto client = SocketIOClient::Create("http://127.0.0.1:8080");
    client->onMessage = Unowned([this](const SocketIOClient::Message& message) {
      heard.push_back(message.name + " " + DataSerializer::Serialize(message.FirstArgAsDictionary()));
    });
    client->onClosed = Unowned([this] { heard.push_back("closed"); });
    client->onError = Unowned([this](const std::string& error) { heard.push_back("error " + error); });
    client->Connect();
    Frames();
    return client;
  }

  // Declared before webSockets, which is built on it: members are initialised in the order of
  // their declaration.
  InProcessWebSockets sockets;
  WebSockets webSockets;
  // What the client reported, oldest first: a message as its name and its arguments in JSON, or
  // "closed", or "error" with its text. After a successful connection the first entry is "connect
  // {}".
  std::vector<std::string> heard;
};

TEST_F(SocketHubTest, WelcomesAClientAndAnswersItsEventsAsItsPlayer) {
  const auto client = Connected();
  ASSERT_TRUE(client->IsConnected());
  EXPECT_EQ(client->ConnectionTimeout(), 60);

  client->Emit("test_echo", Params("やあ"));
  Frames();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0], "connect {}");
  // Compares only the start, because the level depends on the account and the time that follows
  // depends on the clock.
  EXPECT_THAT(heard[1], testing::StartsWith(R"(test_echo_result {"word":"やあ","lv":)"));
  EXPECT_THAT(heard[1], testing::HasSubstr(R"("now":")"));
}

TEST_F(SocketHubTest, RefusesAnEventAndAStrangerWithAResult) {
  const auto client = Connected();
  // Both events go out before a frame runs, and the answers come back in the order in which they
  // were sent.
  client->Emit("test_echo", Params("no"));
  client->Emit("test_echo", Params("やあ", "someone-else"));
  Frames();
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_THAT(heard[1], testing::StartsWith(R"(test_echo_result {"result":1,"message":"いやです")"));
  EXPECT_THAT(heard[2],
              testing::StartsWith(R"(test_echo_result {"result":1,"message":"端末を確認できませんでした。")"));
}

TEST_F(SocketHubTest, TriesADroppedConnectionAgainBeforeReportingItClosed) {
  const auto client = Connected();
  server.Sockets().DropAll();
  // A second of frames is enough for the client to connect again. It is welcomed a second time and
  // reports no "closed" in between.
  Frames(Engine::FRAMES_PER_SECOND);
  // The first attempt finds the server again.
  EXPECT_TRUE(client->IsConnected());
  EXPECT_THAT(heard, ElementsAre("connect {}", "connect {}"));

  // A server that refuses every handshake exhausts the attempts.
  server.AddFault({.path = "/socket.io/1/", .times = Fault::ALWAYS, .cutsRequest = true});
  server.Sockets().DropAll();
  // Five seconds give the client time to use up its attempts. Only then does it say "closed", so
  // the last entry is the one that counts.
  Frames(5 * Engine::FRAMES_PER_SECOND);
  EXPECT_FALSE(client->IsConnected());
  EXPECT_EQ(heard.back(), "closed");
}

TEST_F(SocketHubTest, AFaultOnAnEventThatTheServerSendsGarblesRefusesTrimsOrDropsIt) {
  // Each fault comes with the start of the second entry heard. A body that is not JSON arrives as
  // an empty object, a status and message arrive as a refusal, and a patch with null removes the
  // field, so lv comes first.
  const struct {
    Fault fault;
    std::string heard;
  } cases[] = {
      {{.body = "<html>"}, "test_echo_result {}"},
      {{.resStatus = 1, .errMsg = "だめ"}, R"(test_echo_result {"result":1,"message":"だめ")"},
      {{.patch = {{"word", nullptr}}}, R"(test_echo_result {"lv":)"},
      {{.cutsRequest = true}, "connect {}"},
  };
  for (const auto& [fault, expected] : cases) {
    // The list is shared by the cases, so whatever the last client left in it has to go before the
    // next one connects.
    heard.clear();
    const auto client = Connected();
    Fault onEvent = fault;
    // Faults on events use the same path field as those on requests: a fixed prefix, followed by
    // the name of the event.
    onEvent.path = std::string(Server::SOCKET_EVENT) + "test_echo_result";
    server.AddFault(onEvent);
    client->Emit("test_echo", Params("やあ"));
    Frames(Engine::FRAMES_PER_SECOND);
    ASSERT_GE(heard.size(), 2u) << expected;
    // A dropped connection is made again by the client, which is welcomed anew instead of hearing the answer.
    EXPECT_THAT(heard[1], testing::StartsWith(expected));
    client->Close();
  }
}

TEST_F(SocketHubTest, KeepsAQuietConnectionAliveWithHeartbeats) {
  const auto client = Connected();
  // With a timeout of zero the next line would run no frames, and the test would pass without
  // waiting.
  ASSERT_GT(client->HeartbeatTimeout(), 0);
  // Three timeouts pass without an event. The single welcome in the list shows that the connection
  // held, and was not lost and made anew.
  Frames(3 * client->HeartbeatTimeout() * Engine::FRAMES_PER_SECOND);
  EXPECT_TRUE(client->IsConnected());
  EXPECT_THAT(heard, ElementsAre("connect {}"));
}

TEST_F(SocketHubTest, ReportsAConnectionThatCannotBeMadeAsAnError) {
  // Here the very first handshake fails. The client was never connected, so it reports an error
  // and neither a welcome nor "closed".
  server.AddFault({.path = "/socket.io/1/", .cutsRequest = true});
  const auto client = Connected();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_THAT(heard[0], testing::StartsWith("error handshake:"));
}

TEST_F(SocketHubTest, CrossesRealSocketsToo) {
  Drive::LoopbackTransport loopback(server);
  Http http(loopback);
  Drive::LoopbackWebSockets real(loopback);
  WebSockets realSockets(real);
  const auto client = SocketIOClient::Create(fmt::format("http://127.0.0.1:{}", loopback.Port()));
  client->onMessage = Unowned([this](const SocketIOClient::Message& message) { heard.push_back(message.name); });
  client->Connect();
  // Runs frames until the list holds the given number of entries. The limit of 200 frames lets a
  // message that never arrives fail the checks below instead of hanging the test.
  const auto runUntil = [&](size_t count) {
    for (int frame = 0; frame < 200 && heard.size() < count; ++frame) {
      http.Update();
      realSockets.Update();
    }
  };
  runUntil(1);
  ASSERT_TRUE(client->IsConnected());
  client->Emit("test_echo", Params("やあ"));
  runUntil(2);
  EXPECT_THAT(heard, ElementsAre("connect", "test_echo_result"));
  client->Close();
  // This client has no onClosed callback, so closing adds no third entry and the loop runs to its
  // limit. Those frames give the server time to notice the close and drop its session.
  runUntil(3);
  EXPECT_TRUE(server.Sockets().Sessions().empty());
}

TEST(SocketIOMessage, FindsTheObjectAmongItsArguments) {
  // The arguments may be the object itself or a list. In a list the first object counts, even
  // after other values or when it is written as a JSON text. Without one the result is an empty
  // object, not null.
  const struct {
    Json args;
    Json expected;
  } CASES[] = {
      {{{"a", 1}}, {{"a", 1}}},
      {Json::array({Json{{"a", 1}}}), {{"a", 1}}},
      {Json::array({R"({"a":1})"}), {{"a", 1}}},
      {Json::array({1, "text", Json{{"a", 1}}}), {{"a", 1}}},
      {nullptr, Json::object()},
      {Json::array({2}), Json::object()},
  };
  for (const auto& [args, expected] : CASES) {
    const SocketIOClient::Message message{.name = "x", .text = "", .args = args};
    EXPECT_EQ(message.FirstArgAsDictionary(), expected) << args;
  }
}

TEST(SocketIOMessage, SendsTheParametersAsOneTextOfJson) {
  // The parameters travel as a string inside the JSON, not as an object, so their own quotes have
  // to be escaped once more.
  EXPECT_EQ(SocketIOClient::EventFrame("skill_exe", R"({"character_id":10,"skill_id":20})"),
            R"(5:::{"name":"skill_exe","args":"{\"character_id\":10,\"skill_id\":20}"})");
}

}  // namespace
}  // namespace VL::Sandbox
