/*
 * Fetches the player's guild on each tap and opens the guardian popup with the post found in the
 * reply. The popup then hands a list of guardians to ShowOrder, which writes it out. The master
 * tables are requested once, in Start.
 */
#include <fmt/format.h>

#include "arena/guardian/PopupGuildGuardian.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "net/replies/EventGuildIndex.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

/// Opens the guild's guardians as the arena preparation does, with the player's post, and lists their order.
class ArenaGuardianScene : public Component {
  void Bind(Binder& children) override {
    children(_open, "open")(_order, "order");
    _open->OnClick(this, &ArenaGuardianScene::Open);
  }

  void Start() override {
    // The empty action means that nothing in this scene is run when the load ends.
    DBManager::Inst().Load(
        {DBNames::m_guardian, DBNames::m_skill_gvg, DBNames::m_guild_post, DBNames::m_guild_authority}, {});
  }

  void Open() {
    APIManager::Inst().SendGuildTopApi().Then(this, [this](const Json& reply) {
      const API::EventGuildIndex guild(reply);
      PopupGuildGuardian::OpenGuildGuardians(guild.myPostID, {this, &ArenaGuardianScene::ShowOrder});
    });
  }

  // Writes number and guardian id in the order given, such as "1:5 2:8 ". An empty list clears the
  // text.
  void ShowOrder(const PopupGuildGuardian::Guardians& guardians) {
    std::string order;
    for (const auto& guardian : guardians) order += fmt::format("{}:{} ", guardian.no, guardian.guardian_id);
    _order->SetText(order);
  }

  Ref<EffectButton> _open;
  Ref<Text> _order;
};

const RegisterComponent<ArenaGuardianScene> REGISTRATION("ArenaGuardianScene");

}  // namespace
}  // namespace VL
