/*
 * Fills one page with the values of a piece of equipment, combining the piece's own values with
 * those of its master row. Init hides everything first and then switches on what applies, so the
 * same page can be refilled for another piece. The six basic values have fixed rows, while
 * elements take rows only as they are needed.
 */
#include "inventory/detail/EquipmentStatusPage.h"

#include <fmt/format.h>

#include "base/OrderedMap.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "inventory/EquipmentRow.h"
#include "inventory/parts/PartsEquipmentValue.h"
#include "town/TownTopUtils.h"
#include "ui/ColorUtils.h"

namespace VL {
namespace {

const RegisterComponent<EquipmentStatusPage> REGISTRATION("EquipmentStatusPage");

using enum ECharacterStatus;

struct Param {
  ECharacterStatus status;
  /// The kind of equipment whose master row has this value, beside which the piece's own is shown apart.
  EEquipmentType mainFor;
};

// In the order of the template's rows.
constexpr Param PARAMS[] = {{HP, EEquipmentType::INVALID},    {ST, EEquipmentType::INVALID},
                            {ATTACK, EEquipmentType::WEAPON}, {MAGIC_ATTACK, EEquipmentType::WEAPON},
                            {DEFENCE, EEquipmentType::ARMOR}, {MAGIC_DEFENCE, EEquipmentType::ARMOR}};

}  // namespace

void EquipmentStatusPage::Bind(Binder& children) {
  children(_paramList, "param")(_elementList, "element")(_signRow, "signs")(_signValue, "signCount");
  children(_signIcon, "rune")(_bonusRow, "bonuses")(_bonusCntValue, "bonusCount");
}

void EquipmentStatusPage::Init(EEquipmentType type, const EquipmentRow& row, const EquipmentStatusParam& ownValues,
                               int bonusCnt, const EquipmentSignDataParam& signData) {
  Clear();
  ShowParams(type, row, ownValues);
  ShowElements(row, ownValues);
  // Clear has already hidden the rune and bonus rows, so an accessory shown after a weapon does
  // not keep the weapon's.
  if (type == EEquipmentType::ACCESSORY) return;

  _signRow->SetActive(true);
  _signValue->SetText(fmt::format("{}/{}", signData.nowSignDataDic.size(), row.maxSignNum));
  TownTopUtils::SetRuneIconSprite(_signIcon, signData);
  _bonusRow->SetActive(true);
  _bonusCntValue->SetText(std::to_string(bonusCnt));
}

void EquipmentStatusPage::Clear() {
  for (const auto& param : _paramList) param->SetActive(false);
  for (const auto& element : _elementList) element->SetActive(false);
  _signRow->SetActive(false);
  _bonusRow->SetActive(false);
}

void EquipmentStatusPage::ShowParams(EEquipmentType type, const EquipmentRow& row,
                                     const EquipmentStatusParam& ownValues) {
  // The index pairs each entry of PARAMS with a row of _paramList, so the table and the array must
  // keep the same length and order.
  for (size_t i = 0; const auto& [status, mainFor] : PARAMS) {
    const int base = ValueOf(row.status, status);
    const int own = ValueOf(ownValues, status);
    PartsEquipmentValue& param = *_paramList[i++];
    param.SetActive(true);
    // On a weapon, attack 120 with an own value of 15 reads 120 (+15); on armour the same numbers
    // read 135.
    param.ShowStatus(status,
                     mainFor == type && own != 0 ? fmt::format("{} ({:+})", base, own) : std::to_string(base + own));
  }
}

void EquipmentStatusPage::ShowElements(const EquipmentRow& row, const EquipmentStatusParam& ownValues) {
  OrderedMap<ECharacterStatus, int> sums;
  // Starting from the own values lets an element count even if the master row lacks it.
  for (const ECharacterStatus element : {FIRE, THUNDER, WATER, EARTH}) sums[element] = ValueOf(ownValues, element);
  for (const auto& [element, value] : row.elements) sums[element] += value;

  for (size_t used = 0; const auto& [element, sum] : sums) {
    // A master value of +5 and an own value of -5 cancel out and take no row. The counter moves
    // only for shown elements, so they fill the rows without gaps.
    if (sum == 0) continue;
    PartsEquipmentValue& shown = *_elementList.at(used++);
    shown.SetActive(true);
    shown.ShowElement(element, fmt::format("{:+}", sum));
    shown.SetValueColor(ColorUtils::GetNumberColor(sum));
  }
}

}  // namespace VL
