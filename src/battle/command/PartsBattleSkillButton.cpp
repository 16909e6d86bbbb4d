/*
 * Fills one skill button from master data and keeps the marks of its picks. Init sets texts, icons
 * and cost and clears earlier picks; after that SetSelectNo adds or updates a numbered badge in
 * _badges, and RemoveSelectNo clears them all. The badge count tells both whether the button is
 * chosen and whether it can be chosen again. One image masks both a chosen and a disabled button,
 * so the two mask setters give it their own colour on every call.
 */
#include "battle/command/PartsBattleSkillButton.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "base/Log.h"
#include "battle/rules/SkillEffect.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/draw/Sprites.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "player/RequiredRow.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsBattleSkillButton> REGISTRATION("PartsBattleSkillButton");

using Side = QuestCharacterParam::Side;

/// The numbers are those of the pictures.
enum class Attribution { Plain = 1, Buff, Debuff };

std::optional<Attribution> AttributionOf(ESkillType type) {
  using enum ESkillType;
  switch (type) {
    case ATTACK:
    case MAGIC:
    case HEAL:
    case HEAL_RATE:
    case STATUS_HEAL:
    case RECOVER: return Attribution::Plain;
    case ATTACK_BUFF:
    case DEFENSE_BUFF: return Attribution::Buff;
    case ATTACK_DEBUFF:
    case DEFENSE_DEBUFF: return Attribution::Debuff;
    default: LogError("not setting type"); return std::nullopt;
  }
}

Image& ImageIn(const Node& node, std::string_view id) { return *node.Find(id)->GetComponent<Image>(); }

void SetIcon(Node& slot, const SkillEffect& effect) {
  // An empty slot is caught here, before AttributionOf, whose default case logs an error. A type
  // unknown to that function hides the slot too.
  const bool isUsed = effect.type != ESkillType::NONE && effect.element != 0;
  const std::optional<Attribution> attribution = isUsed ? AttributionOf(effect.type) : std::nullopt;
  slot.SetActive(attribution.has_value());
  if (!attribution) return;
  ImageIn(slot, "typeIcon").SetSprite(Sprites::Inst().Find(AssetPaths::GetElement(effect.element, ToInt(effect.type))));
  ImageIn(slot, "attributeIcon")
      .LoadSprite(fmt::format("Textures/common/skill/attribution_icon_{}", static_cast<int>(*attribution)));
  slot.Find("buffIcon")->SetActive(attribution == Attribution::Buff);
  slot.Find("debuffIcon")->SetActive(attribution == Attribution::Debuff);
}

/// Shows `mark` with the target's picture, if exactly one target is on that side.
void ShowLoneTarget(Node& mark, const std::vector<TargetInfo>& targets, Side side) {
  const bool isLone = std::ranges::count(targets, side, &TargetInfo::side) == 1;
  mark.SetActive(isLone);
  if (!isLone) return;
  const std::string& path = std::ranges::find(targets, side, &TargetInfo::side)->iconPath;
  ImageIn(mark, "SelectSkillTarget").SetSprite(AssetManager::LoadSprite(path));
}

}  // namespace

void PartsBattleSkillButton::Bind(Binder& children) {
  children(_buttonObj, ".")(_selectButtonBase, "selectButtonBase");
  children(_skillTypeBase, "skillTypeBase")(_skillTypeIcon, "skillTypeIcon")(_skillIcon, "skillIcon");
  children(_skillNameText, "skillNameText")(_skillStText, "skillStText")(_selectNoIcon, "selectNoIcon");
  children(_selectSkillEnemyBase, "selectSkillEnemyBase")(_selectSkillPlayerBase, "selectSkillPlayerBase");
  // Kept before FitName first narrows the node, as it is the upper limit for every later width.
  _nameWidth = _skillNameText->GetNode().Width();
}

void PartsBattleSkillButton::Init(int touchCount, int skillID, int skillLv, float stRate, Action<> onClick,
                                  Action<> onHold, Action<> onExit) {
  const auto& skill = RequiredRow(DBManager::Inst().GetSkillQuest_skillID(skillID), "m_skill_quest", skillID);
  _touchCount = touchCount;
  IsDynamisSkill = skill.category == EQuestSkillCategory::DYNAMIS_SKILL;
  // A level that the master data lacks shows the skill at no cost, as the skill page does.
  const StructSkillQuestLv* level = DBManager::Inst().FindSkillQuestLv_skillID_LV(skillID, skillLv);
  if (!level) LogError(fmt::format("questSkillLv is noData : {} Lv{}", skillID, skillLv));
  _orgSkillSt = level ? level->st : 0;
  // The cast drops the fraction: a cost of 15 at a rate of 0.5 becomes 7.
  _skillSt = static_cast<int>(static_cast<float>(_orgSkillSt) * stRate);

  RemoveSelectNo();
  _skillTypeBase->SetColor(ColorUtils::SkillTypeColor(skill.icon_id));
  _skillTypeIcon->SetSprite(AssetManager::LoadSprite(AssetPaths::GetSkillType(skill.icon_id)));
  _skillNameText->SetText(skill.name);
  _skillStText->SetText(fmt::format("消費ST： {}", _skillSt));
  const auto effects = SkillEffect::Of(skill);
  for (size_t i = 0; i < effects.size(); ++i) SetIcon(*_skillIcon[i], effects[i]);

  _buttonObj->SetOnClick(std::move(onClick));
  _buttonObj->onHoldDown = std::move(onHold);
  _buttonObj->onExit = std::move(onExit);
}

void PartsBattleSkillButton::SetSelectNo(bool isDynamisMode, int selectNo, const std::vector<TargetInfo>& targets) {
  // A new number gets an empty entry here, which the next line fills. A known number keeps its
  // badge, so new targets do not raise the count that IsSelectOk reads.
  Ref<Node>& badge = _badges[selectNo];
  if (!badge) badge = _selectNoIcon->Clone(*_selectNoIcon->Parent());
  // A lone pick needs no number.
  badge->SetActive(isDynamisMode);
  badge->Find("SelectSkillNo")->GetComponent<Text>()->SetText(std::to_string(selectNo));

  // In dynamis the enemy's picture goes on the badge, so the shared enemy mark must be off;
  // otherwise the next line may turn it on again.
  _selectSkillEnemyBase->SetActive(false);
  ShowLoneTarget(isDynamisMode ? *badge->Find("SelectSkillTargetMask") : *_selectSkillEnemyBase, targets, Side::Enemy);
  ShowLoneTarget(*_selectSkillPlayerBase, targets, Side::Player);
  // The badge above is already counted: with a touch count of 3, a chain masks the button at its
  // third pick, while outside dynamis the first pick does.
  if (!isDynamisMode || !IsSelectOk()) SetMaskEnable(true);
  FitName();
}

void PartsBattleSkillButton::RemoveSelectNo() {
  for (const auto& [selectNo, badge] : _badges) badge->DestroyNow();
  _badges.clear();
  SetMaskEnable(false);
  _selectSkillEnemyBase->SetActive(false);
  _selectSkillPlayerBase->SetActive(false);
  FitName();
}

void PartsBattleSkillButton::FitName() {
  // The marks stand in a row at the button's right end, as the template places and spaces them.
  constexpr float MARK_SPACING = 4;
  constexpr float GAP = 6;
  const Node& marks = *_selectSkillEnemyBase->Parent();
  float marksWidth = 0;
  for (const Node& mark : marks.Children()) {
    // Spacing goes only between marks, so two marks of 30 take 30 + 4 + 30 = 64.
    if (mark.IsActive()) marksWidth += mark.Width() + (marksWidth > 0 ? MARK_SPACING : 0);
  }
  Node& name = _skillNameText->GetNode();
  // The row's x counts from the button's right end. With a button 400 wide, the row at -10 and
  // marks of 64, the marks begin at 326; a name at 80 then has 326 - 6 - 80 = 240.
  const float marksLeft = GetNode().Width() + marks.Position().x - marksWidth;
  const float room = marksWidth > 0 ? marksLeft - GAP - name.Position().x : _nameWidth;
  // The limit is the template's width, not the current one, so the name widens again when marks
  // go. Crowded marks give 0, not a negative width.
  name.SetWidth(std::clamp(room, 0.0f, _nameWidth));
}

void PartsBattleSkillButton::SetMaskEnable(bool isShown) {
  _selectButtonBase->SetColor(ColorUtils::SkillButtonSelectColor.WithAlpha(0.5f));
  _selectButtonBase->SetActive(isShown);
}

bool PartsBattleSkillButton::SetNoSelectEnable(bool isDisabled) {
  // The disabled colour would overwrite the selection mask on the shared image. From false the
  // caller knows that it has to set the mask itself.
  if (IsSelect()) return false;
  _selectButtonBase->SetColor(ColorUtils::SkillButtonDisableColor.WithAlpha(0.7f));
  _selectButtonBase->SetActive(isDisabled);
  _buttonObj->SetInteractable(!isDisabled);
  return true;
}

}  // namespace VL
