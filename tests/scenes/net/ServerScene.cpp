/*
 * Starts one exchange with the server, or one step of a purchase, per button and writes its
 * outcome to the status text. The buttons lean on state kept in the singletons: Load fills the
 * player data that SendEncrypted compares its reply with, and OpenShop prepares the
 * PurchasePipeline that Buy then calls. Pressed in the order load, secret, shop, buy, each finds
 * what it needs.
 */
#include <fmt/format.h>

#include "base/DictionaryExtension.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "net/PurchasePipeline.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

/// A button for each kind of exchange with the server. The status line tells how the last one ended.
class ServerScene : public Component {
 public:
  void Bind(Binder& children) override {
    children(_status, "status");
    children.Get<Button>("load").OnClick(this, &ServerScene::Load);
    children.Get<Button>("secret").OnClick(this, &ServerScene::SendEncrypted);
    children.Get<Button>("shop").OnClick(this, &ServerScene::OpenShop);
    children.Get<Button>("buy").OnClick(this, &ServerScene::Buy);
  }

 private:
  void Load() {
    // Blanks the text first, so that a "loaded" left from an earlier press can't pass for the new
    // answer.
    _status->SetText("");
    APIManager::Inst().SendLoadApi("ja-JP", "JP").Then(this, [this](const Json& reply) {
      UserDataManager::Inst().Initialize(reply);
      _status->SetText("loaded");
    });
  }

  void SendEncrypted() {
    APIManager::Inst()
        .Send("/user/login", {{"word", "合言葉"}}, API::StoreMerge::Records, true)
        .Then(this, [this](const Json& reply) {
          // The id on the right comes from the player data, so the verdict means something only
          // after Load has stored a player.
          _status->SetText(SafeLoad<int>(reply, "user_id") == UserDataManager::Inst().GetUserID() ? "read" : "misread");
        });
  }

  void OpenShop() {
    const auto open = [this] {
      PurchasePipeline::Inst().PurchaserActivate();
      PurchasePipeline::Inst()._isShoping = true;
      _status->SetText("open");
    };
    // The billing table is loaded before the purchaser is activated, hence the work sits in a
    // callback.
    DBManager::Inst().Load({DBNames::m_billing_google}, {this, open});
  }

  void Buy() {
    // Shows the bare result code, whatever the outcome, so a failed purchase can be told from
    // others by its number.
    const auto showResult = [this](int code) { _status->SetText(fmt::format("result {}", code)); };
    PurchasePipeline::Inst().CallPurchase("stones_10", {this, showResult});
  }

  Ref<Text> _status;
};

const RegisterComponent<ServerScene> REGISTRATION("ServerScene");

}  // namespace
}  // namespace VL
