/*
 * Draws one item or an empty place, either as a supply slot or as a list entry. SetItem and
 * SetNoItem both go through SetLook, which activates one of two buttons, and SetButtonAction puts
 * the same tap on both. The isSelectedItem flag means a supply slot; the balloon is what marks a
 * slot as tapped.
 */
#include "quest/party/departure/PartsChapterItemIcon.h"

#include "assets/AssetPaths.h"
#include "assets/ResourceContents.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/Enums.h"
#include "master/records/ItemRecords.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"
#include "ui/text/ItemNameText.h"

namespace VL {
namespace {

const RegisterComponent<PartsChapterItemIcon> REGISTRATION("PartsChapterItemIcon");

/// Marks what is lost when the quest ends.
constexpr Color LOST_ITEM_COLOR = Color::Hex(0xff7903);

}  // namespace

void PartsChapterItemIcon::Bind(Binder& children) {
  // The label is bound twice to one child, as the Text that takes the colour and the ItemNameText
  // that takes the words.
  children(_itemEmpty, "empty")(_emptySign, "emptySign")(_itemBase, "item")(_name, "name")(_nameFit, "name")(_count,
                                                                                                             "count");
  children(_itemImage, "picture")(_itemShadow, "shadow")(_itemCountBase, "countBase")(_itemBalloonObj, "balloon");
}

void PartsChapterItemIcon::SetLook(bool hasItem, std::string_view name, Color nameColor) {
  // Each redraw takes the balloon down, so a tapped slot loses its mark here.
  SetBaloon(false);
  _itemEmpty->SetActive(!hasItem);
  _itemBase->SetActive(hasItem);
  _nameFit->Show(name);
  _name->SetColor(nameColor);
}

void PartsChapterItemIcon::SetNoItem(bool isSelectedItem) {
  SetLook(false, isSelectedItem ? "---" : "外す", isSelectedItem ? Color::WHITE : ColorUtils::TextDarkBrownColor);
  _emptySign->LoadSprite(isSelectedItem ? "Skin/icon/plus" : "Skin/icon/close");
}

void PartsChapterItemIcon::SetItem(const StructItem& item, int amount, bool isSelectedItem) {
  SetLook(true, item.name, isSelectedItem ? Color::WHITE : ColorUtils::DarkBlueColor);
  const auto content = ResourceContents::GetContentData(EItemCategory::NORMAL_ITEM, item.id);
  _itemImage->LoadSprite(content.spritePath);
  _itemBase->MainTex()->LoadSprite(AssetPaths::GetRarityItemBG(content.rarity));
  const Color tint = item.category == EItemCategory::QUEST_ITEM_LOST ? LOST_ITEM_COLOR : ColorUtils::DarkBlueColor;
  _itemShadow->SetColor(tint);
  _itemCountBase->SetColor(tint);
  // A slot shows what can be taken along and the list the whole stock: 30 owned with a max_num of
  // 10 reads 10 in a slot and 30 in the list.
  _count->SetText(std::to_string(isSelectedItem ? std::min(amount, item.max_num) : amount));
}

void PartsChapterItemIcon::SetBaloon(bool isActive) { _itemBalloonObj->SetActive(isActive); }

void PartsChapterItemIcon::SetButtonAction(Action<> clickAction, Action<> longPressAction, Action<> exitAction) {
  _itemEmpty->SetOnClick(clickAction);
  _itemBase->SetOnClick(std::move(clickAction));
  // Assigned even when empty, so that an icon turned from an item into an empty place drops its
  // old long press.
  _itemBase->onLongPress = std::move(longPressAction);
  _itemBase->onExit = std::move(exitAction);
}

}  // namespace VL
