/*
 * Fills the item parts with fixed goods once the master tables are loaded, and shows in one text
 * what their callbacks pass back. Start hands Fill to LoadAll, and Fill sets up the rows, cards,
 * cells and icons before OfferSwords joins the stepper to the room display. The two buttons work
 * apart from that and open a fresh popup at each press. Most goods come from Line, which wraps a
 * master id in a stock entry and a shop line.
 */
#include <fmt/format.h>

#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "inventory/detail/PopupDetailEquipment.h"
#include "inventory/parts/PartsItemDetail.h"
#include "inventory/parts/PartsItemIcon.h"
#include "inventory/parts/PartsSelectGridIcon.h"
#include "inventory/parts/PartsSelectHorizontalCheckIcon.h"
#include "inventory/parts/PartsUseCntBase.h"
#include "inventory/parts/PartsUseItem.h"
#include "inventory/possession/PartsEquipmentExtendPossession.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "town/rune/PopupTownSignDetails.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

using enum EItemCategory;

// Builds a shop line around a new stock entry. The entry's id is ownID, which stays 0 when the
// caller names no copy of the player's own. The line is given the same stock object, so a caller
// can still change it through SHOP_STOCK, as OfferSwords does.
TownItemPtr Line(EItemCategory category, int masterID, int ownID = 0) {
  const auto stock = std::make_shared<shop_stocks>(category, masterID, true);
  stock->id = ownID;
  return std::make_shared<TonwItemData>(ETownDate::BLACKSMITH, category, masterID, false, stock);
}

/// Uses the item parts as the shops would, with the veteran's things, and writes down what they tell it.
class InventoryScene : public Component {
  void Bind(Binder& children) override {
    children(_report, "report")(_use, "use")(_rows, "row")(_cards, "card")(_cells, "cell")(_icons, "reward");
    children(_stepper, "buy")(_room, "room");
    children.Get<Button>("runes").OnClick(this, &InventoryScene::PickRune);
    children.Get<Button>("goods").OnClick([] {
      const auto popup = PopupDetailEquipment::Create();
      popup->Init({Line(MATERIAL, 201), Line(EQUIPMENT_ACCESSORY, 21005), Line(EQUIPMENT_ARMOR, 12004)}, 1, false);
      popup->CallOpenPopup();
    });
  }

  // Fill is passed on rather than called here, because the parts are given master ids and need the
  // tables behind them.
  void Start() override { DBManager::Inst().LoadAll({this, &InventoryScene::Fill}); }

  void Fill() {
    _use->Init(NORMAL_ITEM, {0, 10301, 12}, {this, [this](int id, int count) { Report("use", id, count); }});
    _rows[0]->Init(*Line(EQUIPMENT_WEAPON, 1003, 1), 4, 3, true);
    _rows[1]->Init(*Line(MATERIAL, 204), 2, 5);
    _rows[2]->Init(CRYSTAL, 0, 1500, 30, true);

    _rows[3]->Init(shop_stocks(MATERIAL, 226, false), 1, 3);
    _rows[4]->Init(*Line(EQUIPMENT_ACCESSORY, 21005), "×2");
    // The report's id slot carries the rarity here, not an id: a line of rarity 3 with 1 chosen
    // reads "check 3 x1".
    const auto checked = [this](const TownItemPtr& line) { Report("check", line->RARITY, line->SELECT_AMOUNT); };
    _cards[0]->Init_TownIcon(TownShopPage::SELL, EQUIPMENT_WEAPON, Line(EQUIPMENT_WEAPON, 1003, 1), {},
                             {this, checked});
    // Cards 2 and 1 get empty callbacks, so of the three just card 0 writes to the report.
    _cards[2]->Init_TownIcon(TownShopPage::SELL, EQUIPMENT_WEAPON, Line(EQUIPMENT_WEAPON, 1002, 3), {}, {});
    _cards[1]->Init_GuildShopIcon(shop_stocks(MATERIAL, 226, false), {}, {});

    _cells[1]->Init_QuestItem(MATERIAL, 201, 3);
    // Cell 1 was given a quest item a line earlier. Filling it again as a weapon shows whether the
    // second Init replaces what the first one drew, as a cell in a reused grid must.
    _cells[1]->Init_TownIcon(EQUIPMENT_WEAPON, *Line(EQUIPMENT_WEAPON, 1003, 1), "リオ", {});
    _cells[0]->Init_PictureBookEnemy("グレイウルフ", 201, 100, {});
    _icons[0]->SetItemData(2);
    _icons[1]->SetItemData(QUEST_ITEM, 30201, 5);
    _icons[1]->ItemGetAnimation(1);
    OfferSwords();
  }

  /// The shop has three left, of which two are chosen, and the player has room for two.
  void OfferSwords() {
    const TownItemPtr swords = Line(EQUIPMENT_WEAPON, 1001);
    swords->SHOP_STOCK->rest_amount = 3;
    // The room is set up before the stepper, whose callback passes the chosen amount on to it.
    _room->Init(EQUIPMENT_WEAPON);
    _stepper->Init(2, swords, {this, [this](const TownItemPtr& line) { _room->SetNextCount(line->SELECT_AMOUNT); }});
  }

  void PickRune() {
    std::vector<API::user_item_sign> stock;
    // The first entry spells out std::pair so that the element type of the list can be deduced;
    // the braced entries then convert to it. Rune 302 has an amount of 0, which puts a rune with
    // none left among the stock.
    for (const auto& [id, amount] : {std::pair(301, 5), {302, 0}, {303, 4}, {304, 2}, {311, 1}, {315, 1}}) {
      stock.emplace_back(Json{{"sign_id", id}, {"amount", amount}});
    }
    const auto popup = PopupTownSignDetails::Create();
    popup->Init(303, 304, stock, {this, [this](int id) { Report("rune", id, 1); }}, {304, 311});
    popup->CallOpenPopup();
  }

  // Shared by the use, check and rune callbacks: ("use", 10301, 2) becomes "use 10301 x2".
  void Report(std::string_view what, int id, int count) { _report->SetText(fmt::format("{} {} x{}", what, id, count)); }

  Ref<Text> _report;
  Ref<PartsUseItem> _use;
  Ref<PartsUseCntBase> _stepper;
  Ref<PartsEquipmentExtendPossession> _room;
  std::vector<Ref<PartsItemDetail>> _rows;
  std::vector<Ref<PartsSelectHorizontalCheckIcon>> _cards;
  std::vector<Ref<PartsSelectGridIcon>> _cells;
  std::vector<Ref<PartsItemIcon>> _icons;
};

const RegisterComponent<InventoryScene> REGISTRATION("InventoryScene");

}  // namespace
}  // namespace VL
