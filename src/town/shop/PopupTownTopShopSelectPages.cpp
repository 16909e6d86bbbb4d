// The bar of pages of a facility, and where each page leads.
#include <fmt/format.h>

#include "base/JP.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "town/list/PopupTownSelectHorizontal.h"
#include "town/shop/PopupTownTopShopSelect.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

using enum EItemCategory;

// Base path of the button pictures. The bare name is for pages with tabs, \_2 for pages without,
// and \_3 and \_4 for the tabs themselves.
constexpr const char* PAGE_BUTTON = "Textures/ui/town/town_shop_btn";

// Sets picture, text color and outline together: the light look has an outline, the dark brown one
// has none.
void LookAs(EffectButton& button, const std::string& sprite, bool isLight) {
  button.MainTex()->LoadSprite(sprite);
  Text& label = *button.ButtonText();
  label.SetColor(isLight ? Color() : ColorUtils::TextDarkBrownColor);
  label.SetOutlineEnabled(isLight);
}

// A button without a NewBadge child is left as it is.
void ShowBadge(EffectButton& button, bool isNew) {
  if (const Ref<Node> badge = button.GetNode().Find("NewBadge")) badge->SetActive(isNew);
}

// Walks a copy of the child list, since destroying a child alters the real one. Everything beside
// the original goes, so its parent must hold nothing but the template and its clones.
void DestroyCopiesOf(const EffectButton& original) {
  for (const Ref<Node>& child : original.GetNode().Parent()->CopyOfChildren()) {
    if (child != &original.GetNode()) child->DestroyNow();
  }
}

/// The wearer of a piece, or 0.
int WearerOf(EEquipmentType type, int pieceID) {
  for (const auto& link : UserDataManager::Inst()._user_character_equipment) {
    if (link->category == ToInt(type) && link->user_equipment_id == pieceID) return link->character_id;
  }
  return 0;
}

// Counts the player's pieces made from this master row, locked and worn ones included. A type that
// is neither weapon nor armor is looked up among the accessories.
template <class Master>
int CountOwned(const Master& master) {
  const auto& store = UserDataManager::Inst();
  if constexpr (std::is_same_v<Master, StructEquipmentWeapon>) {
    return static_cast<int>(std::ranges::count_if(store._user_equipment_weapon,
                                                  [&](const auto& piece) { return piece->weapon_id == master.id; }));
  } else if constexpr (std::is_same_v<Master, StructEquipmentArmor>) {
    return static_cast<int>(std::ranges::count_if(store._user_equipment_armor,
                                                  [&](const auto& piece) { return piece->armor_id == master.id; }));
  } else {
    return static_cast<int>(std::ranges::count_if(store._user_equipment_accessory,
                                                  [&](const auto& piece) { return piece->accessory_id == master.id; }));
  }
}

std::string_view CategoryName(EItemCategory category) {
  switch (category) {
    case EQUIPMENT_WEAPON: return "EQUIPMENT_WEAPON";
    case EQUIPMENT_ARMOR: return "EQUIPMENT_ARMOR";
    default: return "EQUIPMENT_ACCESSORY";
  }
}

}  // namespace

// Sets up the facility from its shop data: background, keeper, name, stock and one button per
// page. The facility must have an entry in ShopDataList, or at() throws.
void PopupTownTopShopSelect::SetShopView(ETownDate townDate) {
  TownTopParam& town = TownTopParam::Inst();
  TownTopParam::ShopData& shopData = town.ShopDataList.at(townDate);
  SetCanMove(true);
  _detailButtonBase->SetActive(false);
  _bg->LoadSprite(fmt::format("Textures/bg/Scenario/{}", shopData.shopBGID));

  // Starts at the first line, and each tap asks for the next. The index given back is stored
  // because SetOwnerData returns to the first line after the last, so the counter cannot run past
  // the end.
  _talkIndex = SetOwnerData(townDate, 0);
  _talkButton->SetOnClick(this, [this, townDate] { _talkIndex = SetOwnerData(townDate, _talkIndex + 1); });
  _selectShopName->SetText(shopData.shopName);

  DestroyCopiesOf(*_bottomButton);
  // Cleared first, so that a facility without a key list ends up with no stock, not with that of
  // the one shown before. No stock (a null pointer below) differs from a stock that is present but
  // empty.
  _currentStock.reset();
  if (const auto* keys = town.ShopItemIDDic.contains(townDate) ? &town.ShopItemIDDic.at(townDate) : nullptr) {
    _currentStock.emplace();
    // Walks the stock dictionary and not the key list, so the order is the dictionary's, and a key
    // without stock is passed over.
    for (const auto& [key, stock] : town.ShopItemDataDic) {
      if (std::ranges::count(*keys, key) > 0) _currentStock->push_back(stock);
    }
  }
  const TownTopParam::Stocks* stock = _currentStock ? &*_currentStock : nullptr;

  _bottomButton->SetActive(true);
  // Taken by reference because isNew is written back into the town's data, where OnPageButton
  // reads it when the page's tabs are opened.
  for (TownTopParam::ShopData::ShopPageDetail& detail : shopData.shopPageDetailList) {
    const auto tabs = TownTopUtils::GetPageName(townDate, detail.shopPage);
    const Ref<EffectButton> button = Clone(*_bottomButton, *_bottomButton->GetNode().Parent());
    button->GetNode().SetName(fmt::format("page{}", ToInt(detail.shopPage)));
    button->SetLabel(TownTopUtils::SHOP_NAME.at(detail.shopPage));
    if (tabs) {
      LookAs(*button, PAGE_BUTTON, true);
      detail.isNew = false;
      for (const auto& [category, label] : *tabs) {
        // The first new category settles the page: the flag is stored by the condition itself and
        // the loop ends.
        if ((detail.isNew = IsNew(static_cast<EItemCategory>(category), stock))) break;
      }
    } else {
      LookAs(*button, std::string(PAGE_BUTTON) + "_2", false);
      detail.isNew = IsNew(INVALID, stock);
    }
    ShowBadge(*button, detail.isNew);
    // Copied out, so the click handler holds a value and not a reference into the page list. The
    // button is captured too, because OnPageButton needs its position.
    const TownShopPage page = detail.shopPage;
    button->SetOnClick(this, [this, townDate, page, button] { OnPageButton(townDate, page, button); });
  }
  _bottomButton->SetActive(false);
}

// Tapping the page whose tabs are open closes them. Otherwise a page without tabs opens its popup
// at once, and one with tabs rebuilds the row of tabs under the tapped button.
void PopupTownTopShopSelect::OnPageButton(ETownDate townDate, TownShopPage page, const Ref<EffectButton>& button) {
  if (_detailButtonBase->IsActive() && _lastPage == page) {
    _detailButtonBase->SetActive(false);
    return;
  }
  _lastPage = page;
  const auto tabs = TownTopUtils::GetPageName(townDate, page);
  if (!tabs) {
    _detailButtonBase->SetActive(false);
    // There is no tab to name here, so -1 is passed on as the detail.
    CallNextPage(townDate, page, -1);
    return;
  }
  DestroyCopiesOf(*_detailButton);
  _detailButtonBase->SetActive(true);
  _detailButton->SetActive(true);
  const Vec2 tail = _detailBaseTail->Position();
  // Distance from the tail's parent to the button, so the tail lines up with it: a button at 500
  // and a parent at 320 give 180. The height stays unchanged.
  const float x = button->GetNode().WorldPosition().x - _detailBaseTail->Parent()->WorldPosition().x;
  _detailBaseTail->SetPosition({x, tail.y});

  const auto& details = TownTopParam::Inst().ShopDataList.at(townDate).shopPageDetailList;
  const auto detail = std::ranges::find(details, page, &TownTopParam::ShopData::ShopPageDetail::shopPage);
  // A page that is not in the list counts as not new, and then none of its tabs shows a badge.
  const bool isPageNew = detail != details.end() && detail->isNew;
  const TownTopParam::Stocks* stock = _currentStock ? &*_currentStock : nullptr;
  for (const auto& [category, label] : *tabs) {
    const Ref<EffectButton> tab = Clone(*_detailButton, *_detailButton->GetNode().Parent());
    tab->GetNode().SetName(fmt::format("detail{}", category));
    ShowBadge(*tab, isPageNew && stock && IsNew(static_cast<EItemCategory>(category), stock));
    tab->SetLabel(label);
    // The tab of category 0 stands out with the light look; the others are dark.
    if (category != 0) {
      LookAs(*tab, std::string(PAGE_BUTTON) + "_3", false);
    } else {
      LookAs(*tab, std::string(PAGE_BUTTON) + "_4", true);
    }
    tab->SetOnClick(this, [this, townDate, page, category] { CallNextPage(townDate, page, category); });
  }
  _detailButton->SetActive(false);
}

// The facility decides the popup. The blacksmith and the ordinary shops read detailID as an item
// category, while the bar and the trade ignore it.
void PopupTownTopShopSelect::CallNextPage(ETownDate townDate, TownShopPage pageID, int detailID) {
  switch (townDate) {
    case ETownDate::BLACKSMITH: OpenBlackSmithGrid(townDate, pageID, static_cast<EItemCategory>(detailID)); break;
    case ETownDate::BAR: OpenRequestWindow(); break;
    case ETownDate::TRADE: OpenMedalWindow(pageID); break;
    default: OpenShopList(townDate, pageID, detailID); break;
  }
}

// Picks a title and a getter for the page. A combination without a branch of its own gets an empty
// title and an empty list.
void PopupTownTopShopSelect::OpenShopList(ETownDate townDate, TownShopPage pageID, int detailID) {
  using enum TownShopPage;
  const auto category = static_cast<EItemCategory>(detailID);
  // The getters capture this pointer by value, so the dictionary outlives this method for as long
  // as the list holds its getter.
  auto items = std::make_shared<TownTopParam::ItemDataDic>();
  std::string title;
  PopupTownSelectHorizontal::ItemDataGetter getter;
  if (pageID == BUY) {
    title = JP::TownTop_BuyTitle_JP;
    // The two lambdas have different types, so one is wrapped as ItemDataGetter to give the
    // conditional a common type.
    getter = townDate == ETownDate::EQUIPMENT ? PopupTownSelectHorizontal::ItemDataGetter([=] {
      return TownTopParam::Inst().SetEquipmentBuyData(townDate, category);
    })
                                              : [=] { return TownTopParam::Inst().SetItemBuyData(townDate, category); };
  } else if (townDate == ETownDate::EQUIPMENT && pageID == SELL) {
    title = JP::TownTop_SellTitle_JP;
    getter = [=] { return *items = SetUserDataDic(townDate, pageID, category); };
  } else if (townDate == ETownDate::ITEM && pageID == SELL_MATERIAL) {
    title = JP::TownTop_SellTitle_JP;
    // Replaces the caller's detail, since Init below takes the list's category from it.
    detailID = ToInt(MATERIAL);
    // The list hands back what it read before asking again, so the materials are never listed twice.
    getter = [=] {
      items->clear();
      TownTopParam::SetEquipmentDataDic(townDate, MATERIAL, MATERIAL,
                                        TownTopParam::Inst().UserItemMaterialFromTownItemDataList(true), *items);
      return *items;
    };
  } else {
    getter = [=] { return *items; };
  }
  const Ref<PopupTownSelectHorizontal> list = PopupTownSelectHorizontal::Create();
  list->Init(title, pageID, static_cast<EItemCategory>(detailID), townDate, std::move(getter));
  list->CallOpenPopup();
}

// Lists the player's own pieces for both selling and runes. Weapons stand alone, the armor
// category brings the accessories along, and another category gives an empty dictionary.
TownTopParam::ItemDataDic PopupTownTopShopSelect::SetUserDataDic(ETownDate townDate, TownShopPage pageID,
                                                                 EItemCategory category) {
  const UserDataManager& store = UserDataManager::Inst();
  const DBManager& master = DBManager::Inst();
  const bool isSell = pageID == TownShopPage::SELL;
  const bool isSign = pageID == TownShopPage::SIGN;
  // Locked or worn pieces are left out just when selling. A locked sword is therefore missing from
  // the sell list but still offered on the rune page.
  const auto isKept = [&](EEquipmentType type, const API::OwnedEquipment& piece) {
    return !isSell || (!piece.is_locked && WearerOf(type, piece.id) <= 0);
  };
  TownTopParam::ItemDataDic dic;
  if (category == EQUIPMENT_WEAPON) {
    TownItems& weapons = dic[EQUIPMENT_WEAPON];
    for (const auto& piece : store._user_equipment_weapon) {
      const StructEquipmentWeapon* row = master.GetEquipmentWeapon_ID(piece->weapon_id);
      // The rune page wants a weapon with room for at least one rune. A weapon with no
      // illustration is skipped on either page.
      if (!row || (isSign && row->max_sign_num < 1) || row->illust_id == 0) continue;
      if (!isKept(EEquipmentType::WEAPON, *piece)) continue;
      SetCreateStock(townDate, EQUIPMENT_WEAPON, row, isSell, piece->id, piece->is_locked, piece->created_at, weapons);
    }
  } else if (category == EQUIPMENT_ARMOR) {
    TownItems& armor = dic[EQUIPMENT_ARMOR];
    for (const auto& piece : store._user_equipment_armor) {
      const StructEquipmentArmor* row = master.GetEquipmentArmor_ID(piece->armor_id);
      // Outside the rune page a missing row passes on to SetCreateStock, which logs it.
      if (isSign && (!row || row->max_sign_num < 1)) continue;
      if (!isKept(EEquipmentType::ARMOR, *piece)) continue;
      SetCreateStock(townDate, EQUIPMENT_ARMOR, row, isSell, piece->id, piece->is_locked, piece->created_at, armor);
    }
    TownItems& accessories = dic[EQUIPMENT_ACCESSORY];
    for (const auto& piece : store._user_equipment_accessory) {
      if (!isKept(EEquipmentType::ACCESSORY, *piece)) continue;
      SetCreateStock(townDate, EQUIPMENT_ACCESSORY, master.GetEquipmentAccessory_ID(piece->accessory_id), isSell,
                     piece->id, piece->is_locked, piece->created_at, accessories);
    }
  }
  return dic;
}

// Presents an owned piece as shop stock, so the lists can show it like goods. The piece's id goes
// into the stock and the master's id into the item.
template <class Master>
void PopupTownTopShopSelect::SetCreateStock(ETownDate townDate, EItemCategory category, const Master* master,
                                            bool isSell, int userEquipmentID, bool isLock,
                                            std::optional<DateTime> createdAt, TownItems& list) {
  if (!master) {
    LogError(fmt::format("{} Data is not found : id = {}", CategoryName(category), userEquipmentID));
    return;
  }
  auto stock = std::make_shared<shop_stocks>(*master, isSell);
  // Three pieces of one weapon give three entries, each with a possession count of 3, a limit of 1
  // and its own piece's id, which tells them apart.
  stock->possession_num = CountOwned(*master);
  stock->begin_at = createdAt;
  stock->id = userEquipmentID;
  stock->sale_limit_num = 1;
  // A master row with id 0 adds no entry.
  if (master->id != 0) list.push_back(std::make_shared<TonwItemData>(townDate, category, master->id, isLock, stock));
}

}  // namespace VL
