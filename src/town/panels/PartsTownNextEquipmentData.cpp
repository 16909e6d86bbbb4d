/*
 * Shows one weapon, armor or accessory with its two main values, elements, bonus count and runes,
 * joining master data with the player's own piece where there is one. Init fades out a visible
 * panel, Fill looks up the row for the category, InitInner writes what the three categories have
 * in common, and ShowElements makes the element rows. SetFadeActive then brings the panel back.
 * The alpha of `_obj` links these steps: at 0, Init skips the fade-out and fills at once.
 */
#include "town/panels/PartsTownNextEquipmentData.h"

#include <fmt/format.h>

#include "assets/AssetPaths.h"
#include "assets/ResourceContents.h"
#include "base/JP.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "net/replies/shop_stocks.h"
#include "player/UserDataManager.h"
#include "town/TownTopUtils.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

using enum ECharacterStatus;

const RegisterComponent<PartsTownNextEquipmentData> REGISTRATION("PartsTownNextEquipmentData");

constexpr float REFILL_FADE = 0.2f;

// Sums into the entry for `key`, or appends one if there is none, so repeated calls leave an
// element with a single entry in its first position. FIRE at 0, plus 5 from the player's piece and
// 10 from the master row, ends as one entry of 15.
void Add(std::vector<std::pair<ECharacterStatus, int>>& elements, ECharacterStatus key, int value) {
  const auto found = std::ranges::find(elements, key, &std::pair<ECharacterStatus, int>::first);
  if (found == elements.end()) {
    elements.emplace_back(key, value);
  } else {
    found->second += value;
  }
}

std::string StatusIcon(ECharacterStatus status) { return AssetPaths::GetStatusIconPath(status) + "_1"; }

}  // namespace

void PartsTownNextEquipmentData::Bind(Binder& children) {
  children(_obj, "panel")(_rarity, "rarity")(_itemIcon, "icon")(_itemName, "name");
  children(_typeIcon1, "typeIcon1")(_titleText1, "title1")(_valueText1, "value1");
  children(_typeIcon2, "typeIcon2")(_titleText2, "title2")(_valueText2, "value2");
  children(_bonusBase, "bonusBase")(_bonusText, "bonus")(_signBase, "signBase")(_signText, "sign")(_runeIcon, "rune");
  // A layout may lack these two, so InitInner tests each before using it.
  children.Optional(_conditionBase, "conditionBase").Optional(_conditionText, "condition");
  children(_infoButton, "infoButton")(_elementRow, "element")(_elementIcon, "element/icon");
  children(_elementIconBase, "element/iconBase")(_elementValue, "element/value");
}

void PartsTownNextEquipmentData::Init(EItemCategory itemCategory, const shop_stocks& stockData, Action<> infoCB,
                                      bool isFade) {
  const EquipmentSignDataParam signData =
      UserDataManager::Inst().GetSignData(itemCategory, stockData.id, stockData.resource_id);
  // The IDs are copied out of `stockData` because the fade's callback runs after Init has
  // returned, when that reference may no longer be valid. `signData` is captured by copy for the
  // same reason.
  const int stockID = stockData.id;
  const int resourceID = stockData.resource_id;
  fadeTweener.Kill();
  Tween::KillFade(_obj);
  if (isFade && _obj->Alpha() > 0) {
    Tween::Fade(_obj, 0, REFILL_FADE).OnComplete(this, [this, itemCategory, stockID, resourceID, signData] {
      Fill(itemCategory, stockID, resourceID, signData);
    });
  } else {
    Fill(itemCategory, stockID, resourceID, signData);
  }
  _infoButton->SetOnClick(std::move(infoCB));
}

// The two IDs do different work: `resourceID` finds the item in the master data, `stockID` the
// player's own piece. The fade-in happens inside InitInner, which the default case does not call,
// so a new category needs a case of its own to be shown.
void PartsTownNextEquipmentData::Fill(EItemCategory itemCategory, int stockID, int resourceID,
                                      const EquipmentSignDataParam& signData) {
  const DBManager& master = DBManager::Inst();
  const UserDataManager& store = UserDataManager::Inst();
  // Listing the four at 0 fixes the order of their rows, because Add keeps existing positions.
  // ShowElements later skips those still at 0.
  Elements elements = {{FIRE, 0}, {THUNDER, 0}, {WATER, 0}, {EARTH, 0}};
  const auto content = ResourceContents::GetContentData(itemCategory, resourceID);
  _rarity->LoadSprite(fmt::format("Textures/common/rarity/rare_{}", content.rarity));
  if (!content.spritePath.empty()) _itemIcon->LoadSprite(content.spritePath);
  _itemName->SetText(content.name);

  // With no piece found for `stockID`, the elements of the master row count alone.
  const auto addOwn = [&](const API::SignableEquipment* piece) {
    if (!piece) return;
    Add(elements, FIRE, piece->fire);
    Add(elements, THUNDER, piece->thunder);
    Add(elements, WATER, piece->water);
    Add(elements, EARTH, piece->earth);
  };
  // Alpha goes to 0 along with the node, so the next Init sees a hidden panel and fills it without
  // a fade-out. The kill comes first, or a running fade could raise the alpha again.
  const auto hideFor = [&](std::string_view what) {
    _itemIcon->SetActive(false);
    LogError(fmt::format("not found {} : {}", what, resourceID));
    Tween::KillFade(_obj);
    _obj->SetAlpha(0);
    GetNode().SetActive(false);
  };
  // Shows how many rows the bonus ID has, not what they grant. Both lines are switched on again
  // because an accessory shown earlier in this panel switches them off.
  const auto bonusCount = [&](int bonusID) {
    _bonusText->SetText(std::to_string(master.GetEquipmentBonus_ID(bonusID).size()));
    _bonusBase->SetActive(true);
    _signBase->SetActive(true);
  };

  switch (itemCategory) {
    case EItemCategory::EQUIPMENT_WEAPON: {
      const StructEquipmentWeapon* row = master.GetEquipmentWeapon_ID(resourceID);
      if (!row) return hideFor("weapon");
      _itemIcon->SetActive(true);
      const auto piece = store.Find<API::user_equipment_weapon>({stockID});
      addOwn(piece.get());
      bonusCount(row->equipment_bonus_id);
      // A weapon has one element, so the second is INVALID with the value 0. The last 0 is the
      // `sexCap`, which hides the condition line; armor and accessories pass their own.
      InitInner(ATTACK, JP::AttackText, row->attack, MAGIC_ATTACK, JP::MagicAttackText, row->magic_attack,
                static_cast<ECharacterStatus>(row->element), row->element_value, INVALID, 0, elements, &signData, 0);
      break;
    }
    case EItemCategory::EQUIPMENT_ARMOR: {
      const StructEquipmentArmor* row = master.GetEquipmentArmor_ID(resourceID);
      if (!row) return hideFor("armor");
      _itemIcon->SetActive(true);
      const auto piece = store.Find<API::user_equipment_armor>({stockID});
      addOwn(piece.get());
      bonusCount(row->equipment_bonus_id);
      InitInner(DEFENCE, JP::DefenseText, row->defense, MAGIC_DEFENCE, JP::MagicDefenseText, row->magic_defense,
                static_cast<ECharacterStatus>(row->element), row->element_value, INVALID, 0, elements, &signData,
                row->sex_cap);
      break;
    }
    case EItemCategory::EQUIPMENT_ACCESSORY: {
      const StructEquipmentAccessory* row = master.GetEquipmentAccessory_ID(resourceID);
      if (!row) return hideFor("Accessory");
      _itemIcon->SetActive(true);
      // An accessory has neither bonuses nor runes, so neither line is shown with nothing after its caption.
      _bonusText->SetText("");
      _bonusBase->SetActive(false);
      _signBase->SetActive(false);
      // Both elements may be the same one, in which case Add joins them: FIRE 5 and FIRE 3 show as
      // a single +8. The nullptr stands for having no runes.
      InitInner(DEFENCE, JP::DefenseText, row->defense, MAGIC_DEFENCE, JP::MagicDefenseText, row->magic_defense,
                static_cast<ECharacterStatus>(row->element_1), row->element_value_1,
                static_cast<ECharacterStatus>(row->element_2), row->element_value_2, elements, nullptr, row->sex_cap);
      break;
    }
    default: break;
  }
}

// `elements` arrives by value, already holding the figures of the player's piece, so what is added
// here does not reach the caller's list.
void PartsTownNextEquipmentData::InitInner(ECharacterStatus type1, std::string_view title1, int value1,
                                           ECharacterStatus type2, std::string_view title2, int value2,
                                           ECharacterStatus element1, int elementValue1, ECharacterStatus element2,
                                           int elementValue2, Elements elements, const EquipmentSignDataParam* signData,
                                           int sexCap) {
  _typeIcon1->LoadSprite(StatusIcon(type1));
  _titleText1->SetText(title1);
  _valueText1->SetText(std::to_string(value1));
  _typeIcon2->LoadSprite(StatusIcon(type2));
  _titleText2->SetText(title2);
  _valueText2->SetText(std::to_string(value2));
  // A code of 0 or below means no element, and its value is ignored.
  if (ToInt(element1) > 0) Add(elements, element1, elementValue1);
  if (ToInt(element2) > 0) Add(elements, element2, elementValue2);

  // Two runes set out of a maximum of 3 read "2 / 3"; a null `signData` or a maximum of 0 reads
  // "0".
  const bool hasRunes = signData && signData->MaxSignNum > 0;
  _signText->SetText(hasRunes ? fmt::format("{} / {}", signData->nowSignDataDic.size(), signData->MaxSignNum) : "0");
  if (_conditionBase) _conditionBase->SetActive(sexCap > 0);
  if (_conditionText && sexCap > 0) _conditionText->SetText(JP::GetESexText(sexCap));
  // Empty data is passed when there are no runes, which also keeps a null `signData` from being
  // dereferenced.
  TownTopUtils::SetRuneIconSprite(_runeIcon, hasRunes ? *signData : EquipmentSignDataParam{});
  SetFadeActive(true, 0.2f);
  ShowElements(elements);
}

// Uses `_elementRow` as a template: it is filled for one element, copied beside itself, then
// filled for the next. The copies are kept in `elementObjList` and destroyed at the next call, or
// the rows of earlier items would pile up.
void PartsTownNextEquipmentData::ShowElements(const Elements& elements) {
  for (const Ref<Node>& row : elementObjList) row->DestroyNow();
  elementObjList.clear();
  if (elements.empty()) {
    _elementRow->SetActive(false);
    return;
  }
  _elementRow->SetActive(true);
  for (const auto& [element, value] : elements) {
    if (value == 0) continue;
    _elementIcon->LoadSprite(AssetPaths::GetElement(element));
    _elementIconBase->SetColor(ColorUtils::GetElementColor(element));
    // Only positive values need a sign added, as std::to_string writes the minus itself: 5 becomes
    // "+5" and -3 stays "-3".
    _elementValue->SetText(value > 0 ? fmt::format("+{}", value) : std::to_string(value));
    _elementValue->SetColor(ColorUtils::GetNumberColor(value));
    elementObjList.push_back(&_elementRow->Clone(*_elementRow->Parent()));
  }
  // The template is on while it is copied and goes off at the end, so that it does not show the
  // last element a second time. If every value was 0, no row remains.
  _elementRow->SetActive(false);
}

// Showing switches the node on before the fade so that it can be seen, and hiding switches it off
// only once the fade is complete. Killing the earlier fade first keeps an unfinished hide from
// switching the node off after a new show.
void PartsTownNextEquipmentData::SetFadeActive(bool isActive, float duration) {
  fadeTweener.Kill();
  // A refill still fading out would end after this and bring the panel back over the one that took its place.
  Tween::KillFade(_obj);
  if (isActive) GetNode().SetActive(true);
  fadeTweener = Tween::Fade(_obj, isActive ? 1 : 0, duration).OnComplete(this, [this, isActive] {
    if (!isActive) GetNode().SetActive(false);
    fadeTweener = {};
  });
}

}  // namespace VL
