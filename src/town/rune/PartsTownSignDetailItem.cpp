/*
 * Shows one rune on a panel that can fade and, if the caller wants it, be tapped to select. Create
 * makes the panel under a parent, and Init then gives it a rune, at once or after the old one has
 * faded out. The selection mark itself holds the selected state, so no separate flag has to be
 * kept in step with it.
 */
#include "town/rune/PartsTownSignDetailItem.h"

#include "assets/ResourceContents.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/Enums.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsTownSignDetailItem> REGISTRATION("PartsTownSignDetailItem");

}  // namespace

Ref<PartsTownSignDetailItem> PartsTownSignDetailItem::Create(Node& parent) {
  return Instantiate<PartsTownSignDetailItem>("PartsTownSignDetailItem", parent);
}

void PartsTownSignDetailItem::Bind(Binder& children) {
  // The same child is bound twice: as a node for fading and as a button for taps.
  children(_obj, "panel")(_objButton, "panel")(_selectBase, "selection");
  children(_signTitle, "name")(_detailText, "description")(_iconImage, "icon");
}

void PartsTownSignDetailItem::Init(int signID, bool isFade, Action<bool> selectAction) {
  if (isFade && _obj->Alpha() > 0) {
    Tween::KillFade(_obj);
    Tween::Fade(_obj, 0, FADE_DURATION).OnComplete(this, [this, signID] { Fill(signID); });
  } else {
    Fill(signID);
  }
  // The mark goes at once, even while the old rune is still fading out.
  SetSelectActive(false);
  // An empty action disables the button, which is why the click handler calls the action without
  // testing it.
  _objButton->SetEnabled(bool(selectAction));
  _objButton->SetOnClick(this, [this, selectAction] {
    // Flips the mark before the action reads it: the first tap after Init passes true, the second
    // false.
    SetSelectActive(!_selectBase->IsActive());
    selectAction(_selectBase->IsActive());
  });
}

void PartsTownSignDetailItem::Fill(int signID) {
  const auto rune = ResourceContents::GetContentData(EItemCategory::EQUIPMENT_SIGN, signID);
  _signTitle->SetText(rune.name);
  _detailText->SetText(rune.description);
  _iconImage->LoadSprite(rune.spritePath);
  SetFadeActive(true);
}

void PartsTownSignDetailItem::SetSelectActive(bool isActive) { _selectBase->SetActive(isActive); }

void PartsTownSignDetailItem::SetFadeActive(bool isActive, float duration) {
  // A change of rune that is still fading out would bring the panel back.
  Tween::KillFade(_obj);
  // Changes only the alpha. The node stays active at 0, and Init uses that alpha to tell whether
  // there is an old rune to fade out.
  Tween::Fade(_obj, isActive ? 1 : 0, duration);
}

}  // namespace VL
