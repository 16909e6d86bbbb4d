// Fuzzes: src/engine/socket/SocketIOClient.cpp src/engine/socket/SocketIOFrame.cpp src/engine/socket/WebSockets.cpp
// Fuzzes: src/engine/socket/WebSocketChannel.cpp src/arena/live/events src/arena/live/records
// Fuzzes: src/base/DataSerializer.cpp src/base/DictionaryExtension.cpp src/base/DateTime.cpp

// Any bytes as what an arena server sends over its WebSocket, one frame a line: the client reads each frame, answers,
// drops or makes its connection again, and every arena record is read from each event it hands on. A record may refuse
// what it is given by throwing, which the game's loop catches and logs; nothing may crash.

#include <cstdint>
#include <string_view>

#include "arena/live/events/EventBattleFeed.h"
#include "arena/live/events/EventBattleJoinResult.h"
#include "arena/live/events/EventChatGetResult.h"
#include "arena/live/events/EventChatPostResult.h"
#include "arena/live/events/EventDynamisOffResult.h"
#include "arena/live/events/EventDynamisOnResult.h"
#include "arena/live/events/EventGuardianChangeResult.h"
#include "arena/live/events/EventPartyChangeResult.h"
#include "arena/live/events/EventRoleChangeResult.h"
#include "arena/live/events/EventRoundEndResult.h"
#include "arena/live/events/EventSkillExeResult.h"
#include "base/Clock.h"
#include "base/Constants.h"
#include "base/Files.h"
#include "engine/core/Engine.h"
#include "engine/http/Http.h"
#include "engine/socket/SocketIOClient.h"
#include "engine/socket/WebSockets.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

/// Answers every handshake at once.
class Handshakes : public HttpTransport {
 public:
  void Begin(const std::shared_ptr<HttpTransfer>& transfer) override {
    transfer->Complete({200, {}, "fuzz:60:60:websocket"});
  }
  void Update() override {}
};

/// Opens every WebSocket at once, welcomes it, and hands it the frames of the input.
class Frames : public WebSocketTransport {
 public:
  void Begin(const std::shared_ptr<WebSocketChannel>& channel) override {
    channel->Opened();
    channel->Receive("1::");
    _channel = channel;
  }
  void Update() override {
    const auto channel = _channel.lock();
    if (!channel) return;
    channel->TakeOutgoing();
    if (channel->IsCloseRequested()) channel->Closed();
  }
  void Push(std::string frame) {
    if (const auto channel = _channel.lock()) channel->Receive(std::move(frame));
  }

 private:
  std::weak_ptr<WebSocketChannel> _channel;
};

template <class Read>
void Attempt(const Read& read) {
  try {
    read();
  } catch (const std::exception&) {
    // The game's loop logs it and goes on.
  }
}

void ReadRecords(const SocketIOClient::Message& e) {
  using namespace Events;
  Attempt([&] { const EventBase record(e); });
  Attempt([&] { const EventBattleFeed record(e); });
  Attempt([&] { const EventChatGetResult record(e); });
  Attempt([&] { const EventChatPostResult record(e); });
  Attempt([&] { const EventDynamisOffResult record(e); });
  Attempt([&] { const EventDynamisOnResult record(e); });
  Attempt([&] { const EventGuardianChangeResult record(e); });
  Attempt([&] { const EventPartyChangeResult record(e); });
  Attempt([&] { const EventRoleChangeResult record(e); });
  // The view merges a round's end and a skill's outcome into the field that the join brought.
  Attempt([&] {
    EventBattleJoinResult joined(e);
    if (!joined.battleField) return;
    Attempt([&] {
      const EventRoundEndResult ended(e);
      if (ended.battle_field) joined.battleField->Update(*ended.battle_field);
    });
    Attempt([&] {
      const EventSkillExeResult skill(e);
      if (skill.battleField) joined.battleField->Update(*skill.battleField);
      if (skill.nextBattleField) joined.battleField->Update(*skill.nextBattleField);
    });
  });
}

void Receive(std::string_view input) {
  // The tables that the records look skills up in, as the arena screen loads them.
  [[maybe_unused]] static const DBManager* master = [] {
    auto* loaded = new DBManager;
    loaded->OpenFolder(Files::InstallFolder() / "content/master");
    return loaded;
  }();
  const ManualClock clock;
  const Constants constants{Settings{}};
  Engine engine;
  UserDataManager player;
  Handshakes handshakes;
  Http http(handshakes);
  Frames frames;
  WebSockets webSockets(frames);

  auto client = SocketIOClient::Create("http://127.0.0.1:18080");
  client->onMessage = [](const SocketIOClient::Message& e) { ReadRecords(e); };
  client->Connect();
  const auto step = [&] {
    webSockets.Update();
    engine.Step();
  };
  step();
  while (!input.empty()) {
    const size_t end = input.find('\n');
    frames.Push(std::string(input.substr(0, end)));
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    step();
    // A dropped connection is made again after a pause; one that is given up on is started anew.
    for (int frame = 0; frame < 4 * Engine::FRAMES_PER_SECOND && !client->IsConnected(); ++frame) step();
    if (!client->IsConnected()) client->Connect();
    step();
  }
}

}  // namespace
}  // namespace VL

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  VL::Receive(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
