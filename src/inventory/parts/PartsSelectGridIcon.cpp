/*
 * Fills one grid cell for several pages: town lists, the item list, the picture book and quest
 * rewards. Each filling Init starts with Reset, which hides or clears the optional parts, and then
 * turns on only those it needs; the helpers rely on this when they return early. InitEmptyIcon
 * instead swaps the whole cell for the empty picture. For equipment, ShowLock stores the category
 * and id that the lock button later uses to send its request.
 */
#include "inventory/parts/PartsSelectGridIcon.h"

#include <fmt/format.h>

#include "assets/ResourceContents.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "inventory/ItemData.h"
#include "inventory/detail/PopupDetailEquipment.h"
#include "inventory/detail/PopupDetailItem.h"
#include "inventory/parts/PartsItemPicture.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "town/TonwItemData.h"
#include "town/TownTopUtils.h"
#include "ui/EffectButton.h"
#include "ui/PartsCharacter.h"
#include "ui/text/ItemNameText.h"

namespace VL {
namespace {

const RegisterComponent<PartsSelectGridIcon> REGISTRATION("PartsSelectGridIcon");

constexpr float MODEL_FADE_DURATION = 0.4f;
// Stands in for the id of an owned piece when runes are looked up for a reward, which is known
// only by its resource id.
constexpr int NOT_OWNED = -1;

bool IsEquipment(EItemCategory category) { return PopupDetailEquipment::CanDisplayDetailType(category); }

// Both kinds of popup are opened by the same calls, so the two instances share one function type
// and the caller can choose between them at run time.
template <class Details>
void OpenDetails(const std::vector<ItemData>& entries, int index) {
  const Ref<Details> popup = Details::Create();
  popup->Init(entries, index);
  popup->CallOpenPopup();
}

}  // namespace

Ref<PartsSelectGridIcon> PartsSelectGridIcon::Create(Node& parent) {
  return Instantiate<PartsSelectGridIcon>("PartsSelectGridIcon", parent);
}

void PartsSelectGridIcon::Bind(Binder& children) {
  children(_iconBase, "cell")(_objButton, "cell")(_emptyPicture, "empty")(_picture, "picture")(_modelBase, "model");
  children(_charaNameRibbon, "wearer")(_charaNameText, "wearerName")(_runeIcon, "rune")(_itemName, "name");
  children(_amountIcon, "heldIcon")(_amounText, "amount")(_piecesText, "pieces")(_favoriteButton, "lockButton");
  // The handler is attached once and reads _lockCategory and _userEquipmentID when tapped, so
  // refilling the cell needs no new handler.
  _favoriteButton->OnClick(this, &PartsSelectGridIcon::ToggleLock);
}

void PartsSelectGridIcon::Init_TownIcon(EItemCategory itemCategory, const TonwItemData& townItemData,
                                        std::string_view charaName, Action<> selectAction) {
  Reset(townItemData.ITEM_NAME, townItemData.ICON_PATH, townItemData.RARITY, std::move(selectAction));
  ShowWearer(charaName);
  SetSignData(TownTopUtils::GetSignData(itemCategory, townItemData));
  // The stock's id serves as the id of the owned piece. It is read before ShowLock checks the
  // category, so SHOP_STOCK must be set for items that have no lock too.
  ShowLock(townItemData.StockCategory(), townItemData.SHOP_STOCK->id);
}

void PartsSelectGridIcon::Init_ItemListIcon(const std::vector<ItemData>& itemData, int index) {
  const ItemData& entry = itemData.at(index);
  const auto open = IsEquipment(entry.itemCategory) ? OpenDetails<PopupDetailEquipment> : OpenDetails<PopupDetailItem>;
  // The action keeps its own copy of the whole list, since the popup is given all entries and the
  // index to start from, and the caller's list may be gone by the time of the tap.
  Reset(entry.itemName, entry.iconPath, entry.rarity, {this, [open, itemData, index] { open(itemData, index); }});
  ShowWearer(entry.charaName);
  ShowAmount(entry.itemCategory, entry.amount, true);
  SetSignData(UserDataManager::Inst().GetSignData(entry.itemCategory, entry.userEquipmentID, entry.resourceID));
  ShowLock(entry.itemCategory, entry.userEquipmentID);
}

void PartsSelectGridIcon::Init_PictureBookItem(std::string_view itemName, std::string_view iconPath, int rarity,
                                               const EquipmentSignDataParam& signData, Action<> selectCB) {
  Reset(itemName, iconPath, rarity, std::move(selectCB));
  SetSignData(signData);
}

void PartsSelectGridIcon::Init_PictureBookEnemy(std::string_view enemyName, int illustID, int image_size,
                                                Action<> selectCB) {
  Reset(enemyName, {}, 0, std::move(selectCB));
  // Without a valid illustration the cell keeps its name and bare frame.
  if (illustID < 1) return;
  // The size is a percentage: 150 gives a scale of 1.5. The cast comes before the division, or 80
  // would become 0.
  const float scale = static_cast<float>(image_size) / 100;
  PartsCharacter::Create(*_modelBase, PartsCharacter::SkeletonType::Enemy, illustID, 1, scale)
      ->SetFadeEntry(true, {}, MODEL_FADE_DURATION);
}

void PartsSelectGridIcon::Init_QuestItem(EItemCategory type, int id, int amount) {
  const auto content = ResourceContents::GetContentData(type, id);
  Reset(content.name, content.spritePath, content.rarity, {});
  // At most one of these two calls shows a number. Three of an ordinary item read "3" without the
  // held icon, three pieces of equipment read "x3", and a single piece of equipment shows no
  // number.
  ShowAmount(type, amount, false);
  ShowPieces(type, amount);
  SetSignData(UserDataManager::Inst().GetSignData(type, NOT_OWNED, id));
}

void PartsSelectGridIcon::InitEmptyIcon() {
  // The cell's contents are left as they were and only hidden; the next Reset shows the cell
  // again.
  _iconBase->SetActive(false);
  _emptyPicture->SetActive(true);
}

void PartsSelectGridIcon::SetSignData(const EquipmentSignDataParam& signData) {
  TownTopUtils::SetRuneIconSprite(_runeIcon, signData);
}

void PartsSelectGridIcon::Reset(std::string_view name, std::string_view iconPath, int rarity, Action<> selectAction) {
  _iconBase->SetActive(true);
  _emptyPicture->SetActive(false);
  _itemName->Show(name);
  _picture->Show(iconPath, rarity);
  // The action is tested before it is moved from on the next line. A cell without one, such as a
  // quest reward, gets a disabled button.
  _objButton->SetEnabled(bool(selectAction));
  _objButton->SetOnClick(std::move(selectAction));

  // Models are added as children, so the old one must go before the cell is filled again, or two
  // would stand in it.
  _modelBase->DestroyChildren();
  ShowWearer({});
  SetSignData({});
  _amountIcon->SetActive(false);
  _amounText->SetActive(false);
  _piecesText->SetActive(false);
  _favoriteButton->SetActive(false);
}

void PartsSelectGridIcon::ShowWearer(std::string_view charaName) {
  _charaNameRibbon->SetActive(!charaName.empty());
  _charaNameText->SetText(charaName);
}

void PartsSelectGridIcon::ShowAmount(EItemCategory category, int amount, bool hasMarker) {
  if (category == EItemCategory::IMPORTANT_ITEM || IsEquipment(category)) return;
  _amountIcon->SetActive(hasMarker);
  _amounText->SetActive(true);
  _amounText->SetText(std::to_string(amount));
}

// Equipment shows no amount, since an owned piece is one of a kind; but a reward of several pieces must say how many,
// as the battle result did, where its rune slots leave no room for the amount line.
void PartsSelectGridIcon::ShowPieces(EItemCategory category, int amount) {
  if (!IsEquipment(category) || amount < 2) return;
  _piecesText->SetActive(true);
  _piecesText->SetText(fmt::format("x{}", amount));
}

void PartsSelectGridIcon::ShowLock(EItemCategory category, int userEquipmentID) {
  if (!IsEquipment(category)) return;
  _lockCategory = category;
  _userEquipmentID = userEquipmentID;
  // The state comes from the player's data at each filling, so a cell reused for another piece
  // does not keep the last one's lock.
  _isLock = UserDataManager::Inst().GetIsLock(category, userEquipmentID);
  _favoriteButton->SetActive(true);
  DrawLock();
}

void PartsSelectGridIcon::DrawLock() {
  _favoriteButton->GetChildImage("lock")->LoadSprite(_isLock ? "Textures/common/favorite_icon_2"
                                                             : "Textures/common/favorite_icon_1");
}

void PartsSelectGridIcon::ToggleLock() {
  // The state is flipped first because the request carries the new value: an unlocked piece sends
  // 1. The picture changes only when the request succeeds. On failure the state is read back from
  // the player's data, and nothing needs redrawing because the old picture is still there.
  _isLock = !_isLock;
  const EEquipmentType type = TownTopUtils::GetEItemCategoryToEEquipmentType(_lockCategory);
  APIManager::Inst()
      .SendEquipmentLockEquipmentApi(ToInt(type), _userEquipmentID, _isLock ? 1 : 0)
      .Then(this, &PartsSelectGridIcon::DrawLock)
      .Otherwise(this, [this] { _isLock = UserDataManager::Inst().GetIsLock(_lockCategory, _userEquipmentID); });
}

}  // namespace VL
