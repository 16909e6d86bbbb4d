#pragma once

#include "battle/party/QuestCharaSelectBase.h"

namespace VL {

/// The battle's party panel, with the backdrop that lights up while a member enters a command.
class QuestBattleCharaSelect : public QuestCharaSelectBase {
 public:
  /// The caption that asks for a member to be picked.
  void SetSelectCharaTextBase(bool isShown);
  void SetAttackState(bool isDynamis);
  void SetDynamisEffect(bool isDynamis);
  void ResetAttackState();

 private:
  void Bind(Binder& children) override;

  Ref<Node> _title;
  Ref<Image> _attackBGMask;
  Ref<Node> _attackBGDynamis;
};

}  // namespace VL
