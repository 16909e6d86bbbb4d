#include <fmt/format.h>

#include "app/PopupLoading.h"
#include "arena/live/events/EventBattleJoinResult.h"
#include "arena/live/net/GuildBattleNetwork.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"

namespace VL {
namespace {

/// The arena's connection alone: CONNECT looks up the channel and joins; SEND joins again over the open connection.
/// The status line counts the joins answered.
class ArenaSocketScene : public Component {
 public:
  void Bind(Binder& children) override {
    children(_status, "status")(_holder, "network");
    children.Get<Button>("connect").OnClick(this, &ArenaSocketScene::Connect);
    children.Get<Button>("send").OnClick(this, [this] {
      if (_network) _network->SendBattleJoin();
    });
  }

 private:
  void Connect() {
    // The join's answer brings the player's parties, whose skills are read from their table.
    DBManager::Inst().Load({DBNames::m_skill_gvg}, {this, &ArenaSocketScene::ConnectNow});
  }

  void ConnectNow() {
    if (!_network) _network = _holder->AddComponent<GuildBattleNetwork>();
    _network->ClearEvents();
    _network->AddEvent("battle_join_result", {this, &ArenaSocketScene::OnJoined});
    _network->ConnectLoadBalancer();
  }

  void OnJoined(GuildBattleNetwork&, const SocketIOClient::Message& e) {
    const Events::EventBattleJoinResult joined(e);
    PopupLoading::Inst().SetIsManual(false);
    _status->SetText(fmt::format("joined {} ({})", ++_joins, joined.result));
  }

  Ref<Text> _status;
  Ref<Node> _holder;
  Ref<GuildBattleNetwork> _network;
  int _joins = 0;
};

const RegisterComponent<ArenaSocketScene> REGISTRATION("ArenaSocketScene");

}  // namespace
}  // namespace VL
