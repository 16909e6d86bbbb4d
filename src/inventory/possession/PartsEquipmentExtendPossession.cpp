/*
 * Shows how many pieces are held against the limit, previews a change of that number and offers to
 * raise the limit. Init reads the player's data into `_oldValue` and `_maxValue`, on which both
 * the preview and the offer build, so it has to come first. Once an extension has gone through,
 * Init runs again for the same type to show the new state.
 */
#include "inventory/possession/PartsEquipmentExtendPossession.h"

#include <fmt/format.h>

#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "inventory/possession/PopupEquipmentExtendPossession.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "town/TownTopUtils.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsEquipmentExtendPossession> REGISTRATION("PartsEquipmentExtendPossession");

constexpr char OVERFULL_COLOR[] = "ff0000";

}  // namespace

void PartsEquipmentExtendPossession::Bind(Binder& children) {
  children(_titleText, "title")(_cntText, "count")(_plusButton, "extendButton");
  _plusButton->OnClick(this, &PartsEquipmentExtendPossession::OfferExtension);
}

void PartsEquipmentExtendPossession::Init(EItemCategory equipmentType) {
  const EEquipmentType type = TownTopUtils::GetEItemCategoryToEEquipmentType(equipmentType);
  // Any equipment that is not a weapon is folded into ARMOR, so an accessory leads to the shared
  // room. For INVALID the earlier display stays as it was.
  if (type != EEquipmentType::INVALID) Init(type == EEquipmentType::WEAPON ? type : EEquipmentType::ARMOR);
}

void PartsEquipmentExtendPossession::Init(EEquipmentType equipmentType) {
  const UserDataManager& player = UserDataManager::Inst();
  const API::user_status& status = *player._user_status;
  _equipmentType = equipmentType;
  if (equipmentType == EEquipmentType::WEAPON) {
    ShowRoom(JP::Weapon, player._user_equipment_weapon.size(), status.max_weapon_possession_num);
  } else if (equipmentType == EEquipmentType::ARMOR) {
    // With 30 pieces of armour and 12 accessories the count shows 42.
    ShowRoom(JP::Armor, player._user_equipment_armor.size() + player._user_equipment_accessory.size(),
             status.max_armor_possession_num);
  } else {
    _titleText->SetText(JP::Possession);
    _plusButton->SetInteractable(true);
  }
}

void PartsEquipmentExtendPossession::ShowRoom(std::string_view kind, std::size_t held, int limit) {
  _oldValue = static_cast<int>(held);
  _maxValue = limit;
  _titleText->SetText(fmt::format("{}{}", kind, JP::Possession));
  _cntText->SetText(fmt::format("{}/{}", _oldValue, _maxValue));
  // A limit of 499 can still be extended, one of 500 cannot.
  _plusButton->SetInteractable(_maxValue < MAX_POSSESSION_NUM);
}

void PartsEquipmentExtendPossession::SetNextCount(int addCount) {
  // Starts from the held count, not from the last preview, so repeated calls do not add up and 0
  // brings the plain count back.
  const int sum = _oldValue + addCount;
  std::string count = std::to_string(sum);
  // With 98 of 100 held, +2 gives 100 in the buff colour, +3 gives 101 in the overfull colour and
  // -2 gives 96 in the debuff colour. Being over the limit comes first, so it is coloured even
  // without a change.
  if (sum > _maxValue || addCount != 0) {
    const char* change = addCount > 0 ? ColorUtils::BuffColorString : ColorUtils::DebuffColorString;
    count = fmt::format("<color=#{}>{}</color>", sum > _maxValue ? OVERFULL_COLOR : change, sum);
  }
  _cntText->SetText(fmt::format("{}/{}", count, _maxValue));
}

void PartsEquipmentExtendPossession::OfferExtension() {
  const Ref<PopupEquipmentExtendPossession> popup = PopupEquipmentExtendPossession::Create();
  const auto extend = [this, popup] {
    // The popup stays open until the request has succeeded. It may have been cancelled in the
    // meantime, hence the check before closing it.
    APIManager::Inst().SendEquipmentExtendPossessionApi(ToInt(_equipmentType)).Then(this, [this, popup] {
      Init(_equipmentType);
      if (popup) popup->CloseAndDestroy();
    });
  };
  // The popup gets the present limit and adds the gain for its own display.
  popup->Init("EXTENDED", _titleText->GetText(), _maxValue, {this, extend});
  popup->CallOpenPopup();
}

}  // namespace VL
