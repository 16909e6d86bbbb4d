#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "guild/GuildTopUtils.h"

namespace VL {

class EffectButton;

/// Asks the server to choose a party's members, by a policy and whether characters at their highest level may go.
class PopupExpeditionPartyAuto : public PopupBaseSpread {
 public:
  enum class PartyType { BALANCE = 1, ATTACK = 2, MAGIC = 3, HP = 4 };
  enum class LvType { NO_LIMIT = 0, REMOVE_MAX_LV = 1 };

  static const std::map<int, std::string> PartyTypeName;
  static const std::map<int, std::string> LvTypeName;

  static Ref<PopupExpeditionPartyAuto> Create() { return Popup::Create<PopupExpeditionPartyAuto>(); }

  /// Starts from a balanced party with no level rule. `partyAutoCB` receives the chosen ids, in the server's order.
  void Init(int selectPartyID, int memberNum, Action<const std::vector<int>&> partyAutoCB);
  void SetSelectButton(bool isActive);
  void CallApi(int selectPartyID, int memberNum, Action<const std::vector<int>&> partyAutoCB);

 private:
  void Bind(Binder& children) override;

  GuildTopUtils::SelectButtonGroup _partyType;
  GuildTopUtils::SelectButtonGroup _lvType;
  Ref<EffectButton> _okButton;
  Ref<EffectButton> _cancelButton;
  int _selectPartyType = static_cast<int>(PartyType::BALANCE);
  int _selectLvType = static_cast<int>(LvType::NO_LIMIT);
};

}  // namespace VL
