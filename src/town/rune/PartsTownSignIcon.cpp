/*
 * Draws one rune of a stock as an icon with its amount and reports taps on it. Init looks the rune
 * up, fills the icon and resets its marks. The owner then sets the chosen or restore mark, so
 * those calls have to come after Init. A tap only toggles this icon's own selection, and clearing
 * the other icons is left to the action.
 */
#include "town/rune/PartsTownSignIcon.h"

#include <fmt/format.h>

#include "assets/AssetPaths.h"
#include "assets/ResourceContents.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "master/records/ItemRecords.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsTownSignIcon> REGISTRATION("PartsTownSignIcon");

}  // namespace

void PartsTownSignIcon::Bind(Binder& children) {
  children(_obj, ".")(_selectBase, "selection")(_signIcon, "icon")(_rarity, "rarity");
  children(_amountCover, "amountCover")(_amountText, "amount")(_selectedCover, "chosen")(_resotreCover, "restore");
}

void PartsTownSignIcon::Init(int signID, int amount, Action<bool> selectAction) {
  const StructItemSign* rune = DBManager::Inst().GetItemSign_ID(signID);
  // An unknown rune hides the icon but doesn't stop Init, so the owner still gets a usable object
  // and can ask IsActive.
  SetActive(rune != nullptr);
  if (rune) {
    ShowRune(*rune, amount);
  } else {
    Log(fmt::format("sign is noData! ID : {}", signID));
  }
  _obj->SetOnClick(this, [this, selectAction] {
    SetSelect(!_selectBase->IsActive());
    selectAction(_selectBase->IsActive());
  });
  // Has to follow ShowRune, since the unselected colour comes from the rarity stored there.
  SetSelect(false);
  SetSelected(false);
  SetResotre(false);
}

void PartsTownSignIcon::ShowRune(const StructItemSign& rune, int amount) {
  // The picture is chosen by the rune's first status, not by its ID, so runes that share that
  // status share a picture.
  const std::string name = ResourceContents::GetSignName(static_cast<ECharacterStatus>(rune.character_status_1));
  if (name.empty()) {
    Log(fmt::format("not Image signID : {}", rune.id));
  } else {
    _signIcon->LoadSprite(fmt::format("{}rune_icon_{}", AssetPaths::PATH_UI_TOWN, name));
  }
  // Kept so that SetSelect can bring the rarity colour back when the selection ends.
  _signRarity = rune.rarity;
  _rarity->LoadSprite(AssetPaths::GetRarityItem(rune.rarity));
  for (const Ref<Image>& image : {_signIcon, _rarity}) image->SetColor(ColorUtils::GetSighRarityColor(rune.rarity));
  _amountText->SetText(std::to_string(amount));
}

void PartsTownSignIcon::SetSelect(bool isSelect) {
  _selectBase->SetActive(isSelect);
  const Color color = isSelect ? ColorUtils::TextDynamisBlueColor : ColorUtils::GetSighRarityColor(_signRarity);
  _amountText->SetOutlineColor(color);
  _amountCover->SetColor(color);
}

void PartsTownSignIcon::SetSelected(bool isSelect) {
  // Blocks taps on the rune that is already chosen, so the select action cannot run for it.
  _obj->SetInteractable(!isSelect);
  _amountCover->SetActive(!isSelect);
  _selectedCover->SetActive(isSelect);
}

void PartsTownSignIcon::SetResotre(bool isRestore) {
  // SetSelected writes this cover too, so the later call wins: SetSelected(true) followed by
  // SetResotre(false) would show the amount again.
  _amountCover->SetActive(!isRestore);
  _resotreCover->SetActive(isRestore);
}

}  // namespace VL
