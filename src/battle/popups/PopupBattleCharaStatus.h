#pragma once

#include "app/popup/PopupBaseSpread.h"

namespace VL {

class QuestCharacterParam;
class ScrollView;
class Text;

/// The buffs and ailments in force on one combatant, as they were at `Init`.
class PopupBattleCharaStatus : public PopupBaseSpread {
 public:
  static Ref<PopupBattleCharaStatus> Create() { return Popup::Create<PopupBattleCharaStatus>(); }
  void Init(std::string_view characterName, const QuestCharacterParam& questCharacterParam, Action<> closeAction = {});

 private:
  void Bind(Binder& children) override;

  Ref<Text> _nameText;
  Ref<ScrollView> _list;
  Ref<Node> _noneText;
  Action<> _closeAction;
};

}  // namespace VL
