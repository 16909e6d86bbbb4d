/*
 * Shows one piece of equipment on tabbed pages and lets the arrows walk through the list it came
 * from. The Init overloads for lists reduce their rows to entries of category, master ID and owned
 * ID, so that a single Browse serves them all. Browse looks up the runes, has Fill rebuild the
 * whole popup, and gives the arrows an action that leads back to Browse with the next index. The
 * Init for a single piece calls Fill directly with runes from its caller.
 */
#include "inventory/detail/PopupDetailEquipment.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/JP.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "inventory/ItemData.h"
#include "inventory/OwnedPiece.h"
#include "inventory/detail/EquipmentStatusPage.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "town/TonwItemData.h"
#include "town/TownTopUtils.h"
#include "town/rune/PartsTownSignDetailItem.h"
#include "ui/tabs/PartsTab.h"

namespace VL {
namespace {

const RegisterComponent<PopupDetailEquipment> REGISTRATION("PopupDetailEquipment");

using enum EItemCategory;

constexpr int TAB_MARGIN = 16;

}  // namespace

bool PopupDetailEquipment::CanDisplayDetailType(EItemCategory resourceType) {
  return TownTopUtils::GetEItemCategoryToEEquipmentType(resourceType) != EEquipmentType::INVALID;
}

void PopupDetailEquipment::Bind(Binder& children) {
  PopupDetailBase::Bind(children);
  children(_nameText, "name")(_itemImage, "picture")(_conditionBase, "condition")(_conditionText, "condition/label");
  children(_partsTab, "tabs")(_statusBase, "statusPage")(_bonusBase, "bonusPage")(_bonusContent, "bonusList");
  children(_signBase, "signPage")(_signContent, "signList")(_flavorBase, "flavorPage")(_flavorText, "flavor");
  children(_noBonuses, "noBonuses")(_noSigns, "noSigns");
}

void PopupDetailEquipment::Init(EItemCategory itemCategory, const shop_stocks& stockData,
                                const EquipmentSignDataParam& signData) {
  // The stock's id is used as the ID of an owned piece, by which ShowPiece finds the own values.
  Fill({itemCategory, stockData.resource_id, stockData.id}, signData);
  SetArrows(0, false, false, {});
}

template <class List, class ToEntry>
void PopupDetailEquipment::Browse(const List& list, int index, ToEntry toEntry) {
  std::vector<Entry> entries;
  std::ranges::transform(list, std::back_inserter(entries), toEntry);
  Browse(entries, index);
}

void PopupDetailEquipment::Init(const TownItems& townItemDatas, int index, bool isSell) {
  Browse(townItemDatas, index, [isSell](const TownItemPtr& line) {
    // The stock's id names a piece of the player's only when selling. For goods on offer 0 is
    // passed instead, so that their id is not looked up among the player's pieces.
    return Entry{line->StockCategory(), line->SHOP_STOCK->resource_id, isSell ? line->SHOP_STOCK->id : 0};
  });
}

void PopupDetailEquipment::Init(const Rows<StructEquipmentWeapon>& weaponList, int index) {
  Browse(weaponList, index, [](const auto* row) { return Entry{EQUIPMENT_WEAPON, row->id, 0}; });
}

void PopupDetailEquipment::Init(const Rows<StructEquipmentArmor>& armorList, int index) {
  Browse(armorList, index, [](const auto* row) { return Entry{EQUIPMENT_ARMOR, row->id, 0}; });
}

void PopupDetailEquipment::Init(const Rows<StructEquipmentAccessory>& accessoryList, int index) {
  Browse(accessoryList, index, [](const auto* row) { return Entry{EQUIPMENT_ACCESSORY, row->id, 0}; });
}

void PopupDetailEquipment::Init(const std::vector<ItemData>& itemData, int index) {
  Browse(itemData, index,
         [](const ItemData& item) { return Entry{item.itemCategory, item.resourceID, item.userEquipmentID}; });
}

void PopupDetailEquipment::Browse(const std::vector<Entry>& entries, int index) {
  const Entry& entry = entries.at(index);
  Fill(entry, UserDataManager::Inst().GetSignData(entry.category, entry.userEquipmentID, entry.resourceID));
  // The bounds are tested before the entry is read. An arrow does not jump over other goods: with
  // a weapon, a potion and an armour in the list, the weapon gets no right arrow.
  const auto canShow = [&](int i) {
    return i >= 0 && i < std::ssize(entries) && CanDisplayDetailType(entries[i].category);
  };
  // The action keeps its own copy of the entries, because the vector passed in may be gone by the
  // time an arrow is tapped.
  SetArrows(index, canShow(index - 1), canShow(index + 1),
            {this, [this, entries](int next) { Browse(entries, next); }});
}

void PopupDetailEquipment::Fill(const Entry& entry, const EquipmentSignDataParam& signData) {
  PopupBaseSpread::Init("DETAILS", WINDOW_TYPE::LARGE);
  ShowSigns(signData);
  ShowPiece(entry, signData);
  CreateTab(entry.category == EQUIPMENT_ACCESSORY);
}

void PopupDetailEquipment::ShowPiece(const Entry& entry, const EquipmentSignDataParam& signData) {
  const EEquipmentType type = TownTopUtils::GetEItemCategoryToEEquipmentType(entry.category);
  const auto row = EquipmentRow::Find(type, entry.resourceID);
  if (!row) {
    LogError(fmt::format("{} is noData : ID = {}", KindName(type), entry.resourceID));
    _nameText->SetText("");
    _statusBase->Clear();
    return;
  }
  _nameText->SetText(row->name);
  _itemImage->LoadSprite(row->picturePath);
  _flavorText->SetText(row->description);
  SetConditoin(row->sexCap);
  // A piece that the player does not own falls back to a default OwnedPiece, so the page can be
  // filled the same way for both.
  const OwnedPiece owned = OwnedPiece::Find(type, entry.userEquipmentID).value_or(OwnedPiece());
  // ShowBonuses is called here for two results: it fills the bonus page and gives the count that
  // the status page prints.
  _statusBase->Init(type, *row, owned.ownValues, ShowBonuses(row->bonusID), signData);
}

void PopupDetailEquipment::ShowSigns(const EquipmentSignDataParam& signData) {
  _signContent->DestroyChildren();
  for (const auto& [slot, signID] : signData.nowSignDataDic) {
    PartsTownSignDetailItem::Create(*_signContent)->Init(signID, false);
  }
  _noSigns->SetActive(signData.nowSignDataDic.empty());
}

int PopupDetailEquipment::ShowBonuses(int bonusID) {
  _bonusContent->DestroyChildren();
  for (const StructEquipmentBonus* bonus : DBManager::Inst().GetEquipmentBonus_ID(bonusID)) {
    Node& line = Instantiate("PartsEquipmentBonus", *_bonusContent);
    line.GetComponentInChildren<Text>(Hidden::Include)->SetText(bonus->description);
  }
  // The count comes from the nodes, not from the master rows, so the old lines have to be gone
  // before the new ones are added.
  _noBonuses->SetActive(_bonusContent->ChildCount() == 0);
  return _bonusContent->ChildCount();
}

void PopupDetailEquipment::SetConditoin(int sexCap) {
  // A value of 0 means that the piece has no such condition, and the label is hidden.
  _conditionBase->SetActive(sexCap != 0);
  if (sexCap != 0) _conditionText->SetText(fmt::format("{}限定", JP::GetESexText(sexCap)));
}

void PopupDetailEquipment::CreateTab(bool isAccessory) {
  // Fill runs again on each arrow step, so without clearing the tabs would pile up.
  _partsTab->ClearTab();
  _pageOfTab.clear();
  // AddTab's result is the key by which SetTab finds the page. The numbering depends on the piece,
  // as an accessory has two tabs and other equipment four.
  _pageOfTab[_partsTab->AddTab("ステータス")] = _statusBase->GetNode();
  if (!isAccessory) {
    _pageOfTab[_partsTab->AddTab("装備ボーナス")] = _bonusBase;
    _pageOfTab[_partsTab->AddTab("刻印")] = _signBase;
  }
  _pageOfTab[_partsTab->AddTab("フレーバー")] = _flavorBase;
  _partsTab->Init(*_partsTab->GetNode().Parent(), {this, &PopupDetailEquipment::SetTab});
  _partsTab->SetStartGrid(TAB_MARGIN);
}

void PopupDetailEquipment::SetTab(int index) {
  const Node& chosen = *_pageOfTab.at(index);
  // Going through the siblings also hides pages that have no tab, such as an accessory's bonus and
  // rune pages. All pages must therefore share one parent, and that parent may hold nothing that
  // should stay visible.
  for (Node& page : chosen.Parent()->Children()) page.SetActive(&page == &chosen);
}

}  // namespace VL
