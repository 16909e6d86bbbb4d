/*
 * Presents a battle bonus with its icon and text, either alone or as a change from an old bonus to
 * a new one with an arrow between them. Init hides all of it, and SetBonusNext then fades in the
 * parts it needs. The OK button is added by the completion of the last bonus's fade, so no answer
 * is possible before that.
 */
#include "battle/popups/PopupBattleBonus.h"

#include <fmt/format.h>

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "master/Enums.h"

namespace VL {
namespace {

const RegisterComponent<PopupBattleBonus> REGISTRATION("PopupBattleBonus");

constexpr float FADE_TIME = 0.5f;
constexpr float ARROW_START = -10;
constexpr float ARROW_END = 10;
constexpr float ARROW_LEAD_IN = 5;
constexpr float OK_BUTTON_Y = -170;

}  // namespace

std::string PopupBattleBonus::GetBattleBonusImagePath(int type) {
  using enum EBattleBonusEffectType;
  switch (static_cast<EBattleBonusEffectType>(type)) {
    case EXP_UP: return "Textures/ui/quest_battle/bonus_exp";
    case MONEY_UP: return "Textures/ui/quest_battle/bonus_del";
    case DROP_RATE_UP:
    case DROP_NUM_OVER: return "Textures/ui/quest_battle/bonus_treasure";
    default: return {};
  }
}

std::string PopupBattleBonus::GetBattleBonusText(int type, int value) {
  using enum EBattleBonusEffectType;
  const float factor = static_cast<float>(value) / 100;
  switch (static_cast<EBattleBonusEffectType>(type)) {
    case EXP_UP: return fmt::format("獲得経験値{}倍", factor);
    case MONEY_UP: return fmt::format("獲得DEL{}倍", factor);
    case DROP_RATE_UP: return fmt::format(" 宝箱のドロップ率{}倍", factor);
    // Integer division drops the remainder, so 250 means 2 chests, while as a factor above it
    // would be 2.5.
    case DROP_NUM_OVER: return fmt::format("宝箱ドロップ数{}個確定", value / 100);
    default: return {};
  }
}

void PopupBattleBonus::Bind(Binder& children) {
  const auto bind = [&children](BonusItem& item, const std::string& id) {
    children(item.itemObj, id)(item.itemIcon, id + "/itemIcon")(item.itemText, id + "/itemText");
  };
  bind(_getBonusFirst, "getBonusFirst");
  bind(_getBonusOld, "getBonusOld");
  bind(_getBonusNext, "getBonusNext");
  children(_arrow, "arrow");
}

void PopupBattleBonus::Init() {
  PopupBaseSpread::Init("BATTLE BONUS");
  for (const BonusItem* item : {&_getBonusFirst, &_getBonusOld, &_getBonusNext}) {
    // A fade still running from an earlier showing would raise the alpha again after it is set to
    // 0.
    Tween::KillFade(item->itemObj);
    item->itemObj->SetAlpha(0);
  }
  Tween::Kill(_arrow);
  // The arrow's movement loops forever, so it has to be ended here along with its fade.
  Tween::KillMotion(_arrow);
  _arrow->SetColor(Color::WHITE.WithAlpha(0));
  DeleteAllButton();
}

void PopupBattleBonus::SetBonusNext(const BattleBonus& prevBonus, const BattleBonus& nextBonus, Action<> buttonAction) {
  // An empty image path marks a type that is no bonus, in which case there is nothing to change
  // from and the single item is used.
  const bool isChange = !GetBattleBonusImagePath(prevBonus.type).empty();
  if (isChange) {
    ShowArrow();
    FadeIn(_getBonusOld, prevBonus);
  }
  FadeIn(isChange ? _getBonusNext : _getBonusFirst, nextBonus,
         {this, [this, buttonAction] { AddButton(BUTTON_TYPE::YELLOW, "OK", 0, OK_BUTTON_Y, buttonAction); }});
}

void PopupBattleBonus::FadeIn(const BonusItem& item, const BattleBonus& bonus, Action<> then) {
  const std::string image = GetBattleBonusImagePath(bonus.type);
  // For a type that is no bonus the icon is hidden and the text is empty, but the fade still runs,
  // so the OK button still comes.
  item.itemIcon->SetActive(!image.empty());
  if (!image.empty()) item.itemIcon->LoadSprite(image);
  item.itemText->SetText(GetBattleBonusText(bonus.type, bonus.value));
  Tween::Fade(item.itemObj, 1, FADE_TIME).OnComplete(std::move(then));
}

void PopupBattleBonus::ShowArrow() {
  // The arrow fades in at -15, is set to -10 when the fade ends, and from there moves to 10 in
  // each loop.
  _arrow->GetNode().SetX(ARROW_START - ARROW_LEAD_IN);
  Tween::Fade(_arrow, 1, FADE_TIME).OnComplete(this, [this] {
    _arrow->GetNode().SetX(ARROW_START);
    Tween::MoveX(_arrow, ARROW_END, 1).SetLoops(Tween::FOREVER);
  });
}

}  // namespace VL
