/*
 * Offers four captions for one of three kinds of automatic selection and passes on the number of
 * the chosen one. Init picks the title and caption list, then builds or reuses one button per
 * caption. Toggle keeps at most one of them chosen in _selectType, and OK can be pressed only
 * while there is a choice. Cancel closes the popup itself, while OK just runs the callback.
 */
#include "arena/organize/PopupOrganizeGuildSelectAuto.h"

#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupOrganizeGuildSelectAuto> REGISTRATION("PopupOrganizeGuildSelectAuto");

}  // namespace

const std::array<const char*, 4> PopupOrganizeGuildSelectAuto::RegulerType = {"バランス重視", "物理重視", "魔法重視",
                                                                              "HP重視"};
const std::array<const char*, 4> PopupOrganizeGuildSelectAuto::ActiveSkillType = {"バランス重視", "物理重視",
                                                                                  "回復重視", "補助重視"};
const std::array<const char*, 4> PopupOrganizeGuildSelectAuto::PassiveSkillType = {"バランス重視", "物理重視",
                                                                                   "回復重視", "補助重視"};

void PopupOrganizeGuildSelectAuto::Bind(Binder& children) {
  children(_typeButtonBase, "typeButton")(_content, "content")(_okButton, "okButton")(_cancelButton, "cancelButton");
  children(_regulerTitle, "regulerTitle")(_activeSkillTitle, "activeSkillTitle")(_passiveSkillTitle,
                                                                                 "passiveSkillTitle");
}

void PopupOrganizeGuildSelectAuto::Init(SelectType selectType, Action<int> callback) {
  PopupBaseSpread::Init("AUTO SELECT", WINDOW_TYPE::SMALL);
  _typeButtonBase->SetActive(true);
  // Buttons cloned by an earlier Init stay in _typeButtonDic, so they are hidden here and shown
  // again below when the new list uses them.
  for (const auto& [id, button] : _typeButtonDic) button->SetActive(false);
  _selectType = 0;
  for (const Ref<Node>& title : {_regulerTitle, _activeSkillTitle, _passiveSkillTitle}) title->SetActive(false);

  const std::array<const char*, 4>* captions = nullptr;
  Ref<Node> title;
  switch (selectType) {
    case SelectType::Reguler: captions = &RegulerType, title = _regulerTitle; break;
    case SelectType::ActiveSkill: captions = &ActiveSkillType, title = _activeSkillTitle; break;
    case SelectType::PassiveSkill: captions = &PassiveSkillType, title = _passiveSkillTitle; break;
  }
  if (!captions) {
    LogError("no select type");
    return;
  }
  title->SetActive(true);
  for (size_t i = 0; i < captions->size(); ++i) {
    // Types count from 1 because 0 in _selectType stands for no choice; the caption at index 2 is
    // type 3.
    const int typeId = static_cast<int>(i) + 1;
    Ref<EffectButton>& button = _typeButtonDic[typeId];
    if (!button) button = Clone(*_typeButtonBase, *_content);
    button->SetActive(true);
    // The map entry has to be filled before this call, which looks the button up by its type.
    UpdateButtonImage(typeId, false);
    button->SetLabel((*captions)[i]);
    button->SetOnClick(this, [this, typeId] { Toggle(typeId); });
  }
  _typeButtonBase->SetActive(false);
  _cancelButton->SetOnClick(this, [this] { CallClosePopup(); });
  _okButton->SetInteractable(false);
  // The lambda reads _selectType when pressed, so the callback gets the choice of that moment and
  // not the 0 set above.
  _okButton->SetOnClick(this, [this, callback] { callback(_selectType); });
}

// Tapping the chosen type clears it, tapping another moves the choice: from 0, a tap on 2 gives 2,
// then 3 gives 3, and 3 again gives 0 and disables OK.
void PopupOrganizeGuildSelectAuto::Toggle(int typeId) {
  if (typeId == _selectType) {
    _selectType = 0;
    UpdateButtonImage(typeId, false);
  } else {
    _selectType = typeId;
    for (const auto& [id, button] : _typeButtonDic) UpdateButtonImage(id, id == typeId);
  }
  _okButton->SetInteractable(_selectType != 0);
}

void PopupOrganizeGuildSelectAuto::UpdateButtonImage(int typeId, bool isSelect) {
  EffectButton& button = *_typeButtonDic.at(typeId);
  button.MainTex()->LoadSprite(isSelect ? BtnBlue : BtnWhite);
  button.InitTextColor(isSelect ? Color::WHITE : ColorUtils::TextDarkBrownColor);
}

}  // namespace VL
