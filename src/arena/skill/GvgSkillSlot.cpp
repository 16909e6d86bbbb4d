/*
 * Draws one skill square and decides whether its skill can be used. Both Init forms go through
 * Fill, which stores the ids, cost and use limit and picks the active or passive look, and then
 * WireTap, which shows the slot and connects the tap. Standby and UseCount work from the values
 * that Fill stored, so Init has to come first. The cooldown and SetDark share one mask, so each
 * stops the other's running animation before drawing.
 */
#include "arena/skill/GvgSkillSlot.h"

#include <fmt/format.h>

#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<GvgSkillSlot> REGISTRATION("GvgSkillSlot");

constexpr std::string_view ACTIVE_FRAME = "Textures/ui/guild_battle/skill_icon_frame";
constexpr std::string_view PASSIVE_FRAME = "Textures/ui/organize/guild/addition_skill_icon_frame";
constexpr float ACTIVE_FONT_SIZE = 20;
constexpr float PASSIVE_FONT_SIZE = 14;
constexpr std::string_view UNLIMITED = "∞";

}  // namespace

void GvgSkillSlot::Bind(Binder& children) {
  children(_button, "button")(_character, "character")(_frame, "frame")(_stTitle, "stTitle")(_stText, "stText")(
      _category, "category")(_icon, "icon")(_skillCountText, "skillCount")(_mask, "Mask")(_maskVertical,
                                                                                          "MaskVertical");
}

void GvgSkillSlot::Init(ESkillUseful eSkillUseful, const Entry& skill, int useST, Action<GvgSkillSlot&> callback) {
  // WireTap is also what activates the node, so a slot with missing rows is neither shown nor
  // given the new tap from here.
  if (!Fill(eSkillUseful, skill, &useST)) return;
  WireTap(callback ? Action<>(this, [this, callback] { callback(*this); }) : Action<>());
}

void GvgSkillSlot::Init(ESkillUseful eSkillUseful, const Entry& skill, Action<GvgSkillSlot&, int> callback) {
  if (!Fill(eSkillUseful, skill, nullptr)) return;
  // The cost is read when the tap comes, not when it is wired, so the callback gets what the
  // latest Fill stored.
  WireTap(callback ? Action<>(this, [this, callback] { callback(*this, _useST); }) : Action<>());
}

// A null `useST` means that the cost comes from the master row of the skill's level.
bool GvgSkillSlot::Fill(ESkillUseful eSkillUseful, const Entry& skill, const int* useST) {
  Reattach();
  _eSkillUseful = eSkillUseful;
  _characterID = skill.characterID;
  _skillID = skill.skillID;
  _useCount = skill.useCount;

  const bool isGuardian = eSkillUseful == ESkillUseful::GUARDIAN;
  // Kinds other than GUARDIAN and GVG take the passive look and return before the lookup of active
  // rows, so cost and use limit are not set for them.
  if (!isGuardian && eSkillUseful != ESkillUseful::GVG) {
    ShowHolderFace(_characterID);
    ShowPassive(skill.skillLv);
    return true;
  }

  if (isGuardian) {
    // For a guardian the entry's character id is a guardian id, so it is looked up in the guardian
    // table.
    const StructGuardian* guardian = DBManager::Inst().GetGuardian_ID(_characterID);
    _character->SetSprite(guardian ? AssetManager::LoadSprite(AssetPaths::GetGuardian(guardian->illust_id)) : nullptr);
  } else {
    ShowHolderFace(_characterID);
  }
  const StructSkillGvg* row = DBManager::Inst().GetSkillGvg_ID(_skillID);
  const StructSkillGvgLv* level = DBManager::Inst().GetSkillGvgLv_ID_LV(_skillID, skill.skillLv);
  if (!row || !level) {
    LogError(fmt::format("db is null skillID:{}, skillLV:{}", _skillID, skill.skillLv));
    return false;
  }
  _useST = useST ? *useST : level->st;
  // Has to be set before UseCount below, which subtracts the uses from it.
  _maxUseNum = level->max_use_num;
  // ShowPassive hides this node, so a slot reused for an active skill has to turn it on again.
  _icon->SetActive(true);
  _category->LoadSprite(AssetPaths::GetSkillCategory(row->icon_id));
  _frame->LoadSprite(ACTIVE_FRAME);
  if (isGuardian) {
    // A guardian's skill costs the guardian nothing that the player sees; its level is what tells them apart.
    ShowActive(skill.skillLv, "LV");
    _skillCountText->SetText(UNLIMITED);
  } else {
    ShowActive(_useST, "ST");
    UseCount(skill.useCount);
  }
  return true;
}

void GvgSkillSlot::ShowActive(int number, const char* title) {
  _stText->SetFontSize(ACTIVE_FONT_SIZE);
  _stText->SetColor(ColorUtils::SelectColor);
  _stText->SetAlign(TextAlign::Right);
  _stText->SetVAlign(TextVAlign::Bottom);
  _stText->SetText(std::to_string(number));
  _stTitle->GetNode().SetActive(true);
  _stTitle->SetColor(ColorUtils::SelectColor);
  _stTitle->SetText(title);
}

void GvgSkillSlot::ShowPassive(int level) {
  _icon->SetActive(false);
  _frame->LoadSprite(PASSIVE_FRAME);
  _stText->SetFontSize(PASSIVE_FONT_SIZE);
  _stText->SetColor(ColorUtils::NonSelectColor);
  _stText->SetAlign(TextAlign::Right);
  _stText->SetVAlign(TextVAlign::Middle);
  _stText->SetText(fmt::format("Lv{}", level));
  _stTitle->GetNode().SetActive(false);
  // Clears the count that an active skill may have left in a reused slot.
  _skillCountText->SetText("");
}

void GvgSkillSlot::ShowHolderFace(int characterID) {
  const StructCharacter* character = DBManager::Inst().GetCharacter_ID(characterID);
  _character->SetSprite(character ? AssetManager::LoadCharacterIconFace(character->illust_id, 1) : nullptr);
}

void GvgSkillSlot::WireTap(Action<> tap) {
  GetNode().SetActive(true);
  // Slots are filled again and again; without this an earlier tap would stay wired beside the new
  // one.
  _button->RemoveAllListeners();
  // A slot that nobody listens to lets the touch through to whatever lies under it, such as a pager being dragged.
  _button->GetNode().SetBlocksTouches(static_cast<bool>(tap));
  if (tap) _button->OnClick(std::move(tap));
}

void GvgSkillSlot::UseCount(int useCount) {
  _useCount = useCount;
  // A limit of 0 means no limit. With a limit of 3 and 1 use the text is "2".
  _skillCountText->SetText(_maxUseNum == 0 ? std::string(UNLIMITED) : std::to_string(_maxUseNum - useCount));
}

void GvgSkillSlot::Standby(int realSt, bool isLock, float cooldownTime, float nowCooldownTime,
                           const std::map<int, float>& recastTime, const std::map<int, float>& nowRecastTime,
                           bool isGuardianWait, int st_rate) {
  // An ailment of 50 % leaves the cost as it is, one of 100 % doubles it: only whole multiples count.
  const int cost = _useST * static_cast<int>((static_cast<float>(st_rate) + 100.0f) / 100.0f);
  // Shows the raised cost, the same number that `realSt` is compared with below.
  _stText->SetText(std::to_string(cost));
  _stTitle->SetText("ST");

  // The limit is tested for 0 first, since an unlimited skill would otherwise count as used up
  // from the start.
  const bool usedUp = _maxUseNum != 0 && _maxUseNum - _useCount <= 0;
  const bool waiting = _eSkillUseful == ESkillUseful::GUARDIAN && isGuardianWait;
  if (isLock || usedUp || waiting || realSt < cost) {
    _enabled = false;
    // SetDark also stops a cooldown still draining on the same mask, which would otherwise uncover
    // the slot bit by bit.
    SetDark(true);
    return;
  }

  const bool coolingDown = nowCooldownTime > 0;
  if (coolingDown) {
    // With 3 of 10 seconds left the mask starts at 0.3 and is empty after 3 seconds.
    Drain(_mask, nowCooldownTime / cooldownTime, nowCooldownTime);
  } else {
    // The mask may still be draining from the last call, or lie full from SetDark while the skill
    // was unusable.
    Tween::Kill(_mask);
    _mask->GetNode().SetActive(false);
  }

  const auto recast = nowRecastTime.find(_skillID);
  const bool recasting = recast != nowRecastTime.end() && recast->second > 0;
  if (recasting) {
    const auto full = recastTime.find(_skillID);
    // Without a usable full time the remaining time stands in for it, so the mask starts full and
    // nothing is divided by zero: 4 of 8 seconds gives 0.5, 4 with no entry gives 1.
    const float whole = full != recastTime.end() && full->second > 0 ? full->second : recast->second;
    Drain(_maskVertical, recast->second / whole, recast->second);
  } else {
    Tween::Kill(_maskVertical);
    _maskVertical->GetNode().SetActive(false);
  }
  // A mask that runs empty does not enable the skill by itself; that takes another Standby call
  // with the new times.
  _enabled = !coolingDown && !recasting;
}

void GvgSkillSlot::Drain(const Ref<Image>& mask, float from, float seconds) {
  // An earlier tween on this mask would go on writing its own fill over the new start value.
  Tween::Kill(mask);
  mask->SetFillAmount(from);
  mask->GetNode().SetActive(true);
  // Linear easing keeps the covered part in proportion to the time left.
  Tween::Fill(mask, 0, seconds).SetEase(Ease::Linear);
}

void GvgSkillSlot::SetDark(bool isEnable) {
  // Changes the cover only; IsEnabled keeps the answer that Standby gave.
  Tween::Kill(_mask);
  if (isEnable) _mask->SetFillAmount(1);
  _mask->GetNode().SetActive(isEnable);
}

}  // namespace VL
