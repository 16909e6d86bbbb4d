/*
 * Shows what newly chosen runes would do to one weapon or armour piece, and sends the carving when
 * OK is pressed. Init takes the piece's present values, subtracts the runes in the slots being
 * overwritten, adds the chosen ones, and draws a line per status along with the gold before and
 * after. Send turns the same slot map into the request, and OnCarved lowers the smith's rune
 * counts before it calls the opener back and closes. The map is kept from Init onwards, so the
 * runes priced, sent and deducted are the same.
 */
#include "town/smith/PopupTownConfirmSign.h"

#include <fmt/format.h>

#include "app/popup/PopupCommonSlide.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "town/TownTopParam.h"
#include "town/smith/PopupTownElementDetails.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

using enum ECharacterStatus;

const RegisterComponent<PopupTownConfirmSign> REGISTRATION("PopupTownConfirmSign");

// PopupTownEquipmentMake.cpp holds its own copy of this number, so a change here does not reach
// the sound played there.
constexpr int SE_FORGE = 1020;

using Values = std::map<ECharacterStatus, int>;

// Relies on the element statuses standing in one unbroken run of the enum, from FIRE to EARTH.
bool IsElement(ECharacterStatus status) { return status >= FIRE && status <= EARTH; }

// The row's element number is read directly as a status; one outside FIRE to EARTH adds nothing.
void AddMasterElement(Values& values, int element, int value) {
  const auto status = static_cast<ECharacterStatus>(element);
  if (IsElement(status)) values[status] += value;
}

/// What the piece has now: its own values, and those of its master row that the client adds to them.
Values CurrentValues(const shop_stocks& stock) {
  // Stays empty for another category, a piece the player does not hold or a missing master row;
  // Init then reads every value as 0.
  Values values;
  const DBManager& master = DBManager::Inst();
  // Assigns rather than adds, so it has to run before the master row's values are added below.
  const auto fill = [&](const API::SignableEquipment& piece) {
    values[HP] = piece.hp;
    values[ST] = piece.st;
    values[ATTACK] = piece.attack;
    values[MAGIC_ATTACK] = piece.magic;
    values[DEFENCE] = piece.defense;
    values[MAGIC_DEFENCE] = piece.magic_defense;
    values[FIRE] = piece.fire;
    values[THUNDER] = piece.thunder;
    values[WATER] = piece.water;
    values[EARTH] = piece.earth;
  };
  if (stock.resource_type == ToInt(EItemCategory::EQUIPMENT_WEAPON)) {
    const auto piece = UserDataManager::Inst().Find<API::user_equipment_weapon>({stock.id});
    const StructEquipmentWeapon* row = piece ? master.GetEquipmentWeapon_ID(piece->weapon_id) : nullptr;
    if (!piece || !row) return values;
    fill(*piece);
    values[ATTACK] += row->attack;
    values[MAGIC_ATTACK] += row->magic_attack;
    AddMasterElement(values, row->element, row->element_value);
  } else if (stock.resource_type == ToInt(EItemCategory::EQUIPMENT_ARMOR)) {
    const auto piece = UserDataManager::Inst().Find<API::user_equipment_armor>({stock.id});
    const StructEquipmentArmor* row = piece ? master.GetEquipmentArmor_ID(piece->armor_id) : nullptr;
    if (!piece || !row) return values;
    fill(*piece);
    values[DEFENCE] += row->defense;
    values[MAGIC_DEFENCE] += row->magic_defense;
    AddMasterElement(values, row->element, row->element_value);
  }
  return values;
}

// `sign` is 1 to put a rune in and -1 to take one out, so both gather in one map: replacing a rune
// of attack 5 with one of attack 8 gives -5 + 8 = 3. A status of 0 marks an unused half of the
// rune, and an unknown rune id changes nothing.
void AddRune(Values& change, int signID, int sign) {
  const StructItemSign* rune = DBManager::Inst().GetItemSign_ID(signID);
  if (!rune) return;
  if (rune->character_status_1 != 0)
    change[static_cast<ECharacterStatus>(rune->character_status_1)] += sign * rune->value_1;
  if (rune->character_status_2 != 0)
    change[static_cast<ECharacterStatus>(rune->character_status_2)] += sign * rune->value_2;
}

}  // namespace

// Init adds the lines in this order. The titles of the element entries are not drawn, as those
// lines have no title text.
const PopupTownConfirmSign::Param PopupTownConfirmSign::IconTitle[10] = {{HP, "HP"},          {ST, "ST"},
                                                                         {ATTACK, "攻撃力"},  {MAGIC_ATTACK, "攻魔力"},
                                                                         {DEFENCE, "防御力"}, {MAGIC_DEFENCE, "防魔力"},
                                                                         {FIRE, "炎"},        {THUNDER, "雷"},
                                                                         {WATER, "水"},       {EARTH, "地"}};

void PopupTownConfirmSign::ParamData::Init(ECharacterStatus status, std::string_view title, int value, int nextValue) {
  icon->LoadSprite(AssetPaths::GetStatusIconPath(status) + "_1");
  titleText->SetText(title);
  if (value == nextValue) {
    valueText->SetColor(ColorUtils::TextDarkBrownColor);
    valueText->SetText(std::to_string(value));
    return;
  }
  valueText->SetColor(value < nextValue ? ColorUtils::TextPlusColor : ColorUtils::TextMinusColor);
  valueText->SetText(fmt::format("{} ▶ {}", value, nextValue));
}

// An element line shows one number, the value after carving, where the other lines put old and new
// side by side.
void PopupTownConfirmSign::ElementParamData::Init(ECharacterStatus status, int value, int nextValue) {
  const EEffectElement element = TownTopUtils::ChangeCharaStatusToElement(status);
  icon->LoadSprite(AssetPaths::GetElement(ToInt(element), 0));
  baseImage->SetColor(ColorUtils::GetElementColor(element));
  if (value == nextValue) {
    valueText->SetColor(ColorUtils::TextDarkBrownColor);
    valueText->SetText(std::to_string(value));
  } else if (value < nextValue) {
    valueText->SetColor(ColorUtils::TextPlusColor);
    valueText->SetText(fmt::format("+{}", nextValue));
  } else {
    valueText->SetColor(ColorUtils::TextMinusColor);
    valueText->SetText(std::to_string(nextValue));
  }
}

void PopupTownConfirmSign::Bind(Binder& children) {
  children(_paramData.obj, "param")(_paramData.icon, "param/icon")(_paramData.titleText, "param/title");
  children(_paramData.valueText, "param/value")(_elementParamData.obj, "element");
  children(_elementParamData.icon, "element/icon")(_elementParamData.baseImage, "element/base");
  children(_elementParamData.valueText, "element/value")(_oldDelText, "oldDel")(_newDelText, "newDel");
  children(_okButton, "okButton")(_closeButton, "closeButton");
}

void PopupTownConfirmSign::Init(const TownItemPtr& selectItemData, const std::map<int, int>& signIDDic,
                                Action<> UpdateView) {
  _selectItemData = selectItemData;
  _signIDDic = signIDDic;
  _updateView = std::move(UpdateView);
  const shop_stocks& stock = *selectItemData->SHOP_STOCK;
  const Values current = CurrentValues(stock);
  Values change;
  const UserDataManager& store = UserDataManager::Inst();
  // Stored slot numbers count from 1 and the map's keys from 0, so slot_no 3 is looked up as key
  // 2. Runes in slots that the map leaves out stay on the piece and are not subtracted.
  const auto replaced = [&](int slotNo) { return signIDDic.contains(slotNo - 1); };
  if (stock.resource_type == ToInt(EItemCategory::EQUIPMENT_WEAPON)) {
    for (const auto& sign : store._user_equipment_weapon_sign) {
      if (sign->user_weapon_id == stock.id && replaced(sign->slot_no)) AddRune(change, sign->sign_id, -1);
    }
  } else if (stock.resource_type == ToInt(EItemCategory::EQUIPMENT_ARMOR)) {
    for (const auto& sign : store._user_equipment_armor_sign) {
      if (sign->user_armor_id == stock.id && replaced(sign->slot_no)) AddRune(change, sign->sign_id, -1);
    }
  }
  std::int64_t price = 0;
  // Each slot pays for its own rune: the same rune chosen for two slots costs its price twice.
  // Overwritten runes give no gold back.
  for (const auto& [index, signID] : signIDDic) {
    if (const StructItemSign* rune = DBManager::Inst().GetItemSign_ID(signID)) price += rune->price;
    AddRune(change, signID, 1);
  }

  // One template per kind of line is filled and then cloned, so it is switched on first for the
  // clones to show, and hidden again after the loop.
  _paramData.obj->SetActive(true);
  _elementParamData.obj->SetActive(true);
  for (const Param& param : IconTitle) {
    const int value = current.contains(param.status) ? current.at(param.status) : 0;
    const int next = value + (change.contains(param.status) ? change.at(param.status) : 0);
    Node* line = nullptr;
    if (IsElement(param.status)) {
      _elementParamData.Init(param.status, value, next);
      line = &_elementParamData.obj->Clone(*_elementParamData.obj->Parent());
    } else {
      _paramData.Init(param.status, param.title, value, next);
      line = &_paramData.obj->Clone(*_paramData.obj->Parent());
    }
    line->SetName(fmt::format("line{}", ToInt(param.status)));
  }
  _paramData.obj->SetActive(false);
  _elementParamData.obj->SetActive(false);

  PopupBaseSpread::Init("RUNE", WINDOW_TYPE::MEDIUM);
  const std::int64_t gold = store._user_status->GetGold(0);
  const std::int64_t rest = gold - price;
  _oldDelText->SetText(std::to_string(gold));
  _newDelText->SetText(PopupTownElementDetails::GoldAfter(rest));
  _closeButton->SetOnClick(this, [this] { CloseAndDestroy(); });
  // Spending everything is allowed: 500 gold against a price of 500 leaves 0 and keeps OK enabled,
  // while 499 leaves -1 and disables it.
  _okButton->SetInteractable(rest >= 0);
  _okButton->SetOnClick(this, &PopupTownConfirmSign::Send);
}

// The two lists run in parallel, in ascending slot order, with slots counted from 1 again: the map
// {0: 11, 2: 14} goes out as slots 1, 3 and runes 11, 14.
void PopupTownConfirmSign::Send() {
  std::vector<int> slots;
  std::vector<int> signs;
  for (const auto& [index, signID] : _signIDDic) {
    slots.push_back(index + 1);
    signs.push_back(signID);
  }
  const EEquipmentType type = TownTopUtils::GetEItemCategoryToEEquipmentType(
      static_cast<EItemCategory>(_selectItemData->SHOP_STOCK->resource_type));
  API::APIManager::Inst()
      .SendEquipmentEnchantApi(ToInt(type), _selectItemData->SHOP_STOCK->id, slots, signs)
      .Then(this, &PopupTownConfirmSign::OnCarved);
}

void PopupTownConfirmSign::OnCarved(const Json&) {
  // The client has merged the status, the piece and its runes already.
  AssetManager::Inst().LoadPlaySE(SE_FORGE);
  auto& stock = TownTopParam::Inst().BlackSmithIndexData.user_item_sign;
  // Takes one off per slot, so a rune carved into two slots drops by 2. An entry that reaches 0
  // stays in the list, and a rune not found there is passed over.
  for (const auto& [index, signID] : _signIDDic) {
    const auto held = std::ranges::find(stock, signID, &API::user_item_sign::sign_id);
    if (held != stock.end()) held->amount -= 1;
  }
  _updateView();
  PopupCommonSlide::Show("刻印を刻みました。");
  CloseAndDestroy();
}

}  // namespace VL
