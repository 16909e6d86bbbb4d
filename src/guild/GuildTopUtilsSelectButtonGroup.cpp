/*
 * Builds a row of choice buttons from a template and keeps its selection in single or multiple
 * mode. Bind must run before Init, which needs the bound nodes and the owner. No separate
 * selection state is stored: SetButtonColor writes it as the button's sprite, and IsSelected reads
 * it back from the sprite's name. Click and Init both end with the guard in multiple mode, so a
 * lone selected button cannot be switched off.
 */
#include <algorithm>

#include "base/Strings.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "guild/GuildTopUtils.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

// Must stay the name that BUTTON_SPRITE gives for a selected button, number 3, or IsSelected no
// longer recognizes any selection.
constexpr const char* SELECTED = "square_btn_3";
constexpr const char* BUTTON_SPRITE = "Textures/common/button/square_btn_{0}";

}  // namespace

void GuildTopUtils::SelectButtonGroup::Bind(Node& root, const Object& owner) {
  obj = &root;
  groupTitleText = root.Find("title")->GetComponent<Text>();
  buttonBase = root.Find("button")->GetComponent<EffectButton>();
  _owner = &owner;
}

void GuildTopUtils::SelectButtonGroup::Init(std::string_view title, GuildInfoType buttonType,
                                            const std::vector<int>& buttonInfoIDs, const std::vector<int>& selectIDs,
                                            Action<bool, int, int> selectIDAction, bool isMultiple) {
  Init(title, GuildInfoName(buttonType), buttonInfoIDs, selectIDs, std::move(selectIDAction), isMultiple);
}

void GuildTopUtils::SelectButtonGroup::Init(std::string_view title, const std::map<int, std::string>& buttonNameDic,
                                            const std::vector<int>& buttonInfoIDs, const std::vector<int>& selectIDs,
                                            Action<bool, int, int> selectIDAction, bool isMultiple) {
  isMultipleSelect = isMultiple;
  groupTitleText->SetText(title);
  _selectIDAction = std::move(selectIDAction);

  // Empties the list before rebuilding, so that the indexes handed to the clicks start at 0 again.
  for (const Ref<EffectButton>& button : std::exchange(buttonList, {})) {
    if (button) button->GetNode().DestroyNow();
  }
  // An earlier Init left the template hidden; it is shown while it is cloned and hidden again at
  // the end.
  buttonBase->SetActive(true);
  Node& parent = *buttonBase->GetNode().Parent();
  for (const int id : buttonInfoIDs) {
    const int index = static_cast<int>(buttonList.size());
    const Ref<EffectButton> button = buttonList.emplace_back(Clone(*buttonBase, parent));
    button->GetNode().SetName("button" + std::to_string(id));
    // Throws std::out_of_range for an id without a label.
    button->SetLabel(buttonNameDic.at(id));
    button->SetOnClick(_owner, [this, index, id] { Click(index, id); });
    SetButtonColor(*button, std::ranges::find(selectIDs, id) != selectIDs.end());
  }
  if (isMultipleSelect) GuardLastSelection();
  buttonBase->SetActive(false);
}

void GuildTopUtils::SelectButtonGroup::SetButtonColor(EffectButton& buttonObj, bool isSelect) const {
  buttonObj.MainTex()->LoadSprite(Strings::Format(BUTTON_SPRITE, isSelect ? 3 : 1));
  buttonObj.InitTextColor(isSelect ? Color::WHITE : ColorUtils::TextDarkBrownColor);
  if (!isSelect) {
    // In single mode the selected button is locked, so another click cannot clear the choice. In
    // multiple mode a selected button keeps its state here, and the guard decides.
    buttonObj.SetInteractable(true);
  } else if (!isMultipleSelect) {
    buttonObj.SetInteractable(false);
  }
}

bool GuildTopUtils::SelectButtonGroup::IsSelected(const EffectButton& buttonObj) {
  const SpritePtr& sprite = buttonObj.MainTex()->GetSprite();
  return sprite && sprite->Name() == SELECTED;
}

void GuildTopUtils::SelectButtonGroup::Click(int index, int id) {
  EffectButton& clicked = *buttonList.at(index);
  // Must be read before the loop below, which in single mode repaints all buttons as unselected.
  const bool isSelect = !IsSelected(clicked);
  if (!isMultipleSelect) {
    for (const Ref<EffectButton>& button : buttonList) SetButtonColor(*button, false);
  } else if (isSelect) {
    // A second selection frees the button that was locked as the only one.
    for (const Ref<EffectButton>& button : buttonList) button->SetInteractable(true);
  }
  SetButtonColor(clicked, isSelect);
  _selectIDAction(isSelect, index, id);
  if (isMultipleSelect) GuardLastSelection();
}

// With A and B selected, switching off B leaves a count of 1 and locks A. Selecting C then unlocks
// all buttons, and the count of 2 returns early.
void GuildTopUtils::SelectButtonGroup::GuardLastSelection() const {
  const auto selected = std::ranges::count_if(buttonList, [](const Ref<EffectButton>& b) { return IsSelected(*b); });
  if (selected > 1) return;
  for (const Ref<EffectButton>& button : buttonList) {
    if (IsSelected(*button)) button->SetInteractable(false);
  }
}

}  // namespace VL
