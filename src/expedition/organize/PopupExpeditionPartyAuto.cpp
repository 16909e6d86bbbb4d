/*
 * Offers two choices, a party policy and a level rule, and has the server pick members by them.
 * Init sets the defaults and draws both groups of buttons; a tap stores the chosen id and draws
 * them again, and OK sends the ids held at that moment. The chosen characters go back through the
 * callback that Init received.
 */
#include "expedition/organize/PopupExpeditionPartyAuto.h"

#include "base/DictionaryExtension.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupExpeditionPartyAuto> REGISTRATION("PopupExpeditionPartyAuto");

// The keys come out in ascending order, as std::map iterates that way: 1, 2, 3, 4 for the party
// types.
std::vector<int> KeysOf(const std::map<int, std::string>& names) {
  std::vector<int> keys;
  for (const auto& [key, name] : names) keys.push_back(key);
  return keys;
}

}  // namespace

// A chosen key is sent to the server as it is, so the keys have to match the numbers of PartyType.
const std::map<int, std::string> PopupExpeditionPartyAuto::PartyTypeName = {
    {1, "バランス重視"}, {2, "物理重視"}, {3, "魔法重視"}, {4, "HP重視"}};
const std::map<int, std::string> PopupExpeditionPartyAuto::LvTypeName = {{0, "最大Lvもいれる"}, {1, "最大Lvは外す"}};

void PopupExpeditionPartyAuto::Bind(Binder& children) {
  _partyType.Bind(children.Get<Node>("partyType"), *this);
  _lvType.Bind(children.Get<Node>("lvType"), *this);
  children(_okButton, "okButton")(_cancelButton, "cancelButton");
}

void PopupExpeditionPartyAuto::Init(int selectPartyID, int memberNum, Action<const std::vector<int>&> partyAutoCB) {
  PopupBaseSpread::Init("AUTO SELECT", WINDOW_TYPE::MEDIUM);
  _selectPartyType = static_cast<int>(PartyType::BALANCE);
  _selectLvType = static_cast<int>(LvType::NO_LIMIT);
  SetSelectButton(true);
  _okButton->SetOnClick(
      this, [this, selectPartyID, memberNum, partyAutoCB] { CallApi(selectPartyID, memberNum, partyAutoCB); });
  _cancelButton->SetOnClick(this, [this] { CallClosePopup(); });
}

// False draws both groups with nothing selected, while the stored ids stay as they are.
void PopupExpeditionPartyAuto::SetSelectButton(bool isActive) {
  const auto selection = [isActive](int id) { return isActive ? std::vector<int>{id} : std::vector<int>{}; };
  _partyType.Init("レギュラーキャラ", PartyTypeName, KeysOf(PartyTypeName), selection(_selectPartyType),
                  {this,
                   [this](bool isSelect, int, int id) {
                     // Only a selection counts, so a button that reports being switched off does
                     // not overwrite the stored id.
                     if (!isSelect) return;
                     _selectPartyType = id;
                     SetSelectButton(true);
                   }},
                  false);
  _lvType.Init("Lv制限", LvTypeName, KeysOf(LvTypeName), selection(_selectLvType),
               {this,
                [this](bool isSelect, int, int id) {
                  if (!isSelect) return;
                  _selectLvType = id;
                  SetSelectButton(true);
                }},
               false);
}

void PopupExpeditionPartyAuto::CallApi(int selectPartyID, int memberNum, Action<const std::vector<int>&> partyAutoCB) {
  APIManager::Inst()
      .SendExpeditionPartyMemberAutoApi(selectPartyID, _selectPartyType, _selectLvType, memberNum)
      .Then(this, [this, partyAutoCB](const Json& reply) {
        // A reply that is no object leaves this list empty, and the callback still receives it.
        std::vector<int> ids;
        if (reply.is_object()) {
          for (const Json& id : SafeLoad<JsonList>(reply, "character_ids")) ids.push_back(id.get<int>());
        } else {
          LogWarning("おまかせキャラがいません");
        }
        CallClosePopup();
        partyAutoCB(ids);
      });
}

}  // namespace VL
