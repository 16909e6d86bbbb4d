#pragma once

#include "app/PartsBase.h"

namespace VL {

class EffectButton;
class Image;
class MemberFaceIcon;
class Text;

/// One expedition party: where it is, how long until it is back, its members, and what can be done with it now —
/// call it back, send it supplies, or collect what it brought.
class PartsExpeditionParty : public PartsBase {
 public:
  enum class Status { None = 0, Go = 1, Return = 2 };

  static Ref<PartsExpeditionParty> Create(Node& parent);

  /// `callback` runs after every change of the party.
  void Init(int party_id, Action<> callback);
  void UpdateInfo();
  void ResetCountDown();

 private:
  void Bind(Binder& children) override;
  void ShowTime(Status status);
  void Retire();
  void OpenSupplies();
  void ChooseSupply();
  void UseSupply(int item_id);
  void Collect();
  /// The party is home: no end time, and its results are in.
  void MarkReceived();

  Ref<Image> _flagIcon;
  Ref<Text> _partyNameText;
  Ref<Text> _addressNameText;
  Ref<MemberFaceIcon> _members;
  Ref<Text> _remainTitleText;
  Ref<Text> _remainTimeText;
  Ref<EffectButton> _retireButton;
  Ref<EffectButton> _actionButton;
  Ref<Text> _actionText;
  Ref<Node> _actionBalloon;
  int _partyID = 0;
  int _prevTimerID = -1;
  Action<> _callback;
  /// Shared by all cards: whether the supply items were fetched since a card that can use them was last drawn.
  static inline bool _isInitItem = false;
};

}  // namespace VL
