/*
 * Shows one rune slot of a piece and lets the player fill or extend it. Init draws the slot and
 * decides what a tap does: choose a rune, ask for an extension or nothing. After a choice it runs
 * again on the same slot with the new rune. The rune's values are drawn apart from the slot: Init
 * pulls them back and hides them, and PlaceValues moves them into the overlay at the end of the
 * frame.
 */
#include "town/smith/PartsTownSelectSignIcon.h"

#include <fmt/format.h>

#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "assets/ResourceContents.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "town/TownTopParam.h"
#include "town/rune/PopupTownSignDetails.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsTownSelectSignIcon> REGISTRATION("PartsTownSelectSignIcon");

}  // namespace

void PartsTownSelectSignIcon::ValueBase::Init(ECharacterStatus eStatus, int value) {
  const std::string path = AssetPaths::GetStatusIconPath(eStatus);
  iconImage->LoadSprite(path + "_1");
  // Not every status has a shadow picture; the icon stands alone then.
  const bool hasShadow = AssetManager::HasFile(path + "_2.png");
  iconShadowImage->SetAlpha(hasShadow ? 1 : 0);
  if (hasShadow) iconShadowImage->LoadSprite(path + "_2");
  // The sign is written by hand, so a negative value is negated first: 5 gives " +5", 0 gives " 0"
  // and -3 gives " -3".
  valueText->SetText(value >= 1 ? fmt::format(" +{}", value) : value == 0 ? " 0" : fmt::format(" -{}", -value));
  valueText->SetOutlineColor(ColorUtils::GetNumberColor(value));
}

void PartsTownSelectSignIcon::Bind(Binder& children) {
  children(_obj, "button")(_objImage, "button")(_itemIcon, "rune")(_emptyIcon, "empty")(_selectEdge, "changed");
  children(_valueGroup, "values");
  for (int line = 0; line < 2; ++line) {
    ValueBase& value = _valueBase[line];
    const std::string id = fmt::format("values/value{}", line + 1);
    children(value.obj, id)(value.iconShadowImage, id + "/shadow")(value.iconImage, id + "/icon");
    children(value.valueText, id + "/text");
  }
}

void PartsTownSelectSignIcon::Init(const TownItemPtr& selectItemData, int defaultSignID, int signID, int index,
                                   int releaseSignNum, bool isSave, Chooseable chooseableItemSign, Node& valueParent,
                                   Action<int> selectAction, Action<> updateAction, Action<> callExtendAction,
                                   HeldElsewhere nowSetSignList) {
  // The edge marks a slot whose rune differs from the saved one.
  SetSelectEdge(!isSave);
  _valueGroup->SetAlpha(0);
  // An earlier PlaceValues may have left the values in the overlay, so they return to the slot,
  // unseen until they are placed again.
  _valueGroup->SetParent(GetNode(), true);
  // Init runs repeatedly on the same button, so the handler from the last run must go first.
  _obj->RemoveAllListeners();
  _isActiveValue = signID > 0;
  _setValueParent = &valueParent;

  if (signID < 1) {
    _emptyIcon->SetActive(true);
    _itemIcon->SetActive(false);
    _objImage->LoadSprite("Textures/ui/town/rune_bg_2");
    // With two slots released, indices 0 and 1 show a plus when empty, and index 2 onward shows
    // the lock.
    _emptyIcon->LoadSprite(index < releaseSignNum ? "Textures/common/plus_icon" : "Textures/common/lock/lock");
    for (ValueBase& value : _valueBase) value.obj->SetActive(false);
  } else {
    _itemIcon->LoadSprite(ResourceContents::GetContentData(EItemCategory::EQUIPMENT_SIGN, signID).spritePath);
    _itemIcon->SetActive(true);
    _emptyIcon->SetActive(false);
    const StructItemSign* rune = DBManager::Inst().GetItemSign_ID(signID);
    // A rune without a master row yields zeros, which hides both lines.
    const std::pair<int, int> lines[] = {{rune ? rune->character_status_1 : 0, rune ? rune->value_1 : 0},
                                         {rune ? rune->character_status_2 : 0, rune ? rune->value_2 : 0}};
    for (int line = 0; line < 2; ++line) {
      _valueBase[line].obj->SetActive(lines[line].first > 0);
      if (lines[line].first > 0)
        _valueBase[line].Init(static_cast<ECharacterStatus>(lines[line].first), lines[line].second);
    }
    _valueGroup->SetActive(true);
  }

  if (index < releaseSignNum) {
    _obj->SetInteractable(true);
    _obj->SetOnClick(this, [=, this] {
      const auto details = PopupTownSignDetails::Create();
      // The choices and the runes held elsewhere are asked for at the tap, so they reflect what
      // the other slots hold by then.
      details->Init(defaultSignID, signID, chooseableItemSign(),
                    {this,
                     [=, this](int picked) {
                       selectAction(picked);
                       updateAction();
                       // The owner hears of the choice before the slot is redrawn. Picking the
                       // default rune again passes isSave as true, which clears the edge.
                       Init(selectItemData, defaultSignID, picked, index, releaseSignNum, picked == defaultSignID,
                            chooseableItemSign, *_setValueParent, selectAction, updateAction, callExtendAction,
                            nowSetSignList);
                       // The slot stays on screen, so its values go back to the overlay now, the new rune's with them.
                       if (IsActiveInHierarchy()) StartTask(PlaceValues());
                     }},
                    nowSetSignList());
      details->CallOpenPopup();
    });
    return;
  }
  const auto& stock = TownTopParam::Inst().BlackSmithIndexData.user_item_sign;
  const auto black = std::ranges::find(stock, TownTopUtils::BlackSignID, &API::user_item_sign::sign_id);
  // Only the slot right after the released ones can be extended, and only with at least one such
  // rune in stock: with two released, index 2 qualifies and index 3 does not.
  const bool canExtend = black != stock.end() && black->amount >= 1 && index < releaseSignNum + 1;
  _obj->SetInteractable(canExtend);
  if (canExtend) _obj->SetOnClick(this, [callExtendAction] { callExtendAction(); });
}

void PartsTownSelectSignIcon::SetSelectEdge(bool isActive) { _selectEdge->SetActive(isActive); }

// Placed anew on each enabling, as the slot may sit elsewhere by then.
void PartsTownSelectSignIcon::OnEnable() { StartTask(PlaceValues()); }

void PartsTownSelectSignIcon::OnDestroy() {
  // The values are drawn in the popup's overlay, which outlives the slot.
  if (_valueGroup && _valueGroup->Parent() != &GetNode()) _valueGroup->Destroy();
}

Task PartsTownSelectSignIcon::PlaceValues() {
  co_await EndOfFrame();
  // An empty slot keeps its values transparent, though the group is still moved along with it.
  if (_isActiveValue) _valueGroup->SetAlpha(1);
  if (!_setValueParent) co_return;
  // The slot's position is read after the wait, then applied once the group has its new parent, so
  // the values land on the slot.
  const Vec2 at = GetNode().WorldPosition();
  _valueGroup->SetParent(*_setValueParent, true);
  _valueGroup->SetWorldPosition(at);
}

}  // namespace VL
