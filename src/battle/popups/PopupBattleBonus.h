#pragma once

#include <string>

#include "app/popup/PopupBaseSpread.h"
#include "player/records/user_quest_progress.h"

namespace VL {

class Image;
class Text;

/// After a won battle: the bonus now in force, or how it has changed.
class PopupBattleBonus : public PopupBaseSpread {
 public:
  using BattleBonus = API::user_quest_progress::BattleBonus;

  static Ref<PopupBattleBonus> Create() { return Popup::Create<PopupBattleBonus>(); }
  /// Both are empty for a type that is no bonus.
  static std::string GetBattleBonusImagePath(int type);
  static std::string GetBattleBonusText(int type, int value);

  /// Leaves the window blank.
  void Init();
  /// For when the window is open. The OK button, which only runs `buttonAction`, comes once the bonus has faded in.
  void SetBonusNext(const BattleBonus& prevBonus, const BattleBonus& nextBonus, Action<> buttonAction);

 private:
  struct BonusItem {
    Ref<Node> itemObj;
    Ref<Image> itemIcon;
    Ref<Text> itemText;
  };

  void Bind(Binder& children) override;
  static void FadeIn(const BonusItem& item, const BattleBonus& bonus, Action<> then = {});
  void ShowArrow();

  BonusItem _getBonusFirst;
  BonusItem _getBonusOld;
  BonusItem _getBonusNext;
  Ref<Image> _arrow;
};

}  // namespace VL
