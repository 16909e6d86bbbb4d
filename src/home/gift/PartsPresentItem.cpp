/*
 * Fills one row of the gift box from a gift record. Init sets the texts, pictures and receive
 * action and ends in ShowState. PopupPresentBox calls ShowState alone after a receive request, so
 * a row can change its state without being filled again.
 */
#include "home/gift/PartsPresentItem.h"

#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "assets/ResourceContents.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"
#include "ui/StringUtils.h"

namespace VL {
namespace {

const RegisterComponent<PartsPresentItem> REGISTRATION("PartsPresentItem");

}  // namespace

void PartsPresentItem::Bind(Binder& children) {
  children(_iconBase, "iconBase")(_itemIcon, "itemIcon")(_amountText, "amount")(_nameText, "name");
  children(_limitText, "limit")(_descriptionText, "description");
  children(_receiveButton, "receiveButton")(_receivedIcon, "received");
}

void PartsPresentItem::Init(const API::user_present_box& userPresentBox, Action<> receiveAcion) {
  const auto content = ResourceContents::GetContentData(userPresentBox.resource_type, userPresentBox.resource_id);
  _iconBase->LoadSprite(AssetPaths::GetRarityItemBG(content.rarity, true));
  // Rows are reused for other gifts, so one without a picture has to clear what the gift before it
  // left.
  _itemIcon->SetSprite(content.spritePath.empty() ? nullptr : AssetManager::LoadSprite(content.spritePath));
  _amountText->SetText(std::to_string(userPresentBox.amount));
  _nameText->SetText(content.name);
  _descriptionText->SetText(userPresentBox.message);
  _receiveButton->SetOnClick(std::move(receiveAcion));
  ShowState(userPresentBox);
}

void PartsPresentItem::ShowState(const API::user_present_box& userPresentBox) {
  const bool isReceived = userPresentBox.is_received == 1;
  _receivedIcon->SetActive(isReceived);
  _receiveButton->SetActive(!isReceived);
  // One text serves both states: the record's updated_at once the gift is received, and until then
  // limited_at minus the current system time, put into words by TimeLeftText.
  _limitText->SetText(
      isReceived ? userPresentBox.updated_at.ToString("yyyy/MM/dd HH:mm:ss")
                 : StringUtils::TimeLeftText(userPresentBox.limited_at - UserDataManager::Inst().GetSystemTime()));
}

}  // namespace VL
