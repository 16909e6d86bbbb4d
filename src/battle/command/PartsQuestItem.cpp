/*
 * Shows one carried item with its icon, name and amount, and turns a tap into a highlight and a
 * callback. Init can run again for another item: it resets the highlight and replaces the earlier
 * handlers. An item with no amount left is drawn half transparent and gets no tap handler, but its
 * long press is still set.
 */
#include "battle/command/PartsQuestItem.h"

#include <fmt/format.h>

#include "assets/AssetManager.h"
#include "assets/ResourceContents.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "player/RequiredRow.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PartsQuestItem> REGISTRATION("PartsQuestItem");
}

void PartsQuestItem::Bind(Binder& children) {
  children(_partsQuestItem, ".")(_questItem, "questItem")(_playerItem, "playerItem");
  children(_itemIcon, "itemIcon")(_itemNameText, "itemNameText")(_itemCountText, "itemCountText");
}

void PartsQuestItem::Init(int itemID, int amount, Action<> onClick, Action<> onLongPress, Action<> onPointerExit) {
  const StructItem& item = RequiredRow(DBManager::Inst().GetItem_ID(itemID), "m_item", itemID);
  const bool isLostWithQuest = item.category == EItemCategory::QUEST_ITEM_LOST;
  _questItem->SetActive(isLostWithQuest);
  _playerItem->SetActive(!isLostWithQuest);

  // The lookup uses NORMAL_ITEM for both kinds of item, whatever category the row has.
  const auto icon =
      AssetManager::LoadSprite(ResourceContents::GetContentData(EItemCategory::NORMAL_ITEM, itemID).spritePath);
  if (!icon) LogError(fmt::format("notfound : Textures/{}", itemID));
  _itemIcon->SetSprite(icon);
  _itemNameText->SetText(item.name);
  _itemCountText->SetText(std::to_string(amount));
  GetNode().SetAlpha(amount > 0 ? 1 : 0.5f);
  SetSelectItemIcon(false);

  // Without this, a second Init would leave two tap handlers, and one tap would toggle the
  // highlight twice.
  _partsQuestItem->RemoveAllListeners();
  if (amount > 0) {
    _partsQuestItem->OnClick(this, [this, onClick] {
      // Changes before the callback, so that onClick already finds the new state in IsSelect.
      SetSelectItemIcon(!_isSelect);
      onClick();
    });
  }
  _partsQuestItem->onLongPress = std::move(onLongPress);
  _partsQuestItem->onExit = std::move(onPointerExit);
}

void PartsQuestItem::SetSelectItemIcon(bool isSelect) {
  _isSelect = isSelect;
  for (const Ref<Image>& picture : {_itemIcon, _questItem, _playerItem}) {
    picture->SetColor(isSelect ? ColorUtils::SelectYellowColor : Color::WHITE);
  }
}

}  // namespace VL
