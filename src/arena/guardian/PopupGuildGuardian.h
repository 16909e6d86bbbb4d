#pragma once

#include <map>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "arena/live/records/GuildJson.h"

namespace VL {

class EffectButton;
class PartsGuildGuardian;

/// The guild's three guardians, which take the field one a round in their order. A member whose post grants the change
/// of guardians swaps two by tapping one and then the other; everybody else only looks.
class PopupGuildGuardian : public PopupBaseFullScreen {
 public:
  /// Guardian number to guardian id.
  using Order = std::map<int, int>;

  using Guardians = std::vector<Events::GuardianListJson>;

  static Ref<PopupGuildGuardian> Create();
  /// The way in from the arena preparation: loads the guild's guardians, shows them, and saves every swap. `onSaved`
  /// hears of the guardians in their new order.
  static void OpenGuildGuardians(int postID, Action<const Guardians&> onSaved);

  void Init(int postID);
  /// Cards for `jsons`; those of the guardians in `ignoreGuardianIDs` cannot be picked. `callback` hears of the order
  /// after every swap, and the opener decides what the popup shows next.
  void ChangeGuardians(const std::vector<Events::GuardianListJson>& jsons, const std::vector<int>& ignoreGuardianIDs,
                       Action<const Order&> callback);
  void CallClosePopup(Action<> closeCompleteAction = {}) override;

  bool IsAdmin() const { return _isAdmin; }
  int SelectNo() const { return selectNo; }
  const Order& GuardianOrder() const { return guardianDic; }

 private:
  void Bind(Binder& children) override;
  void Tap(int no);
  void SaveOrder(const Order& order);
  /// Cards for the guild's guardians as last loaded or saved.
  void ShowGuildGuardians();
  Ref<PartsGuildGuardian> CardOf(int no) const;

  Ref<EffectButton> _helpButton;
  Ref<Node> _spanText;
  Ref<EffectButton> _backButton;
  Ref<Node> _guardians;
  std::vector<Ref<PartsGuildGuardian>> _cards;

  bool _isAdmin = false;
  Order guardianDic;
  int selectNo = -1;
  Action<const Order&> _callback;
  /// The guild's guardians as the preparation last loaded or saved them.
  Guardians _guildGuardians;
  Action<const Guardians&> _onSaved;
};

}  // namespace VL
