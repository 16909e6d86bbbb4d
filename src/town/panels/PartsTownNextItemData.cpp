/*
 * Fills a card with the name, description and picture of one item and fades it in. Init looks the
 * content up first, then either fades the old content out and refills the card when that ends, or
 * fills it at once. Both ways finish in SetFadeActive.
 */
#include "town/panels/PartsTownNextItemData.h"

#include "assets/ResourceContents.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"

namespace VL {
namespace {

const RegisterComponent<PartsTownNextItemData> REGISTRATION("PartsTownNextItemData");

}  // namespace

void PartsTownNextItemData::Bind(Binder& children) {
  children(_obj, "panel")(_itemIcon, "icon")(_itemName, "name")(_conditionText, "description");
}

void PartsTownNextItemData::Init(EItemCategory itemCategory, int resourceID, bool isFade) {
  // A fade still under way would end after this one and show, hide or refill the card behind its back.
  Tween::KillFade(_obj);
  const auto content = ResourceContents::GetContentData(itemCategory, resourceID);
  // Holds its own copy of the content, because the fade may run it after Init has returned.
  const auto fill = [this, content] {
    _itemName->SetText(content.name);
    _conditionText->SetText(content.description);
    if (!content.spritePath.empty()) _itemIcon->LoadSprite(content.spritePath);
    SetFadeActive(true);
  };
  // At alpha 0 there is nothing to fade out, so the card is filled straight away.
  if (isFade && _obj->Alpha() > 0) {
    Tween::Fade(_obj, 0, 0.2f).OnComplete(this, fill);
  } else {
    fill();
  }
}

void PartsTownNextItemData::SetFadeActive(bool isActive, float duration) {
  Tween::KillFade(_obj);
  // Comes after the kill, so that if the OnKill of an earlier fade-out switches the node off, it
  // is switched on again here.
  if (isActive) GetNode().SetActive(true);
  Tween::Fade(_obj, isActive ? 1 : 0, duration).OnKill(this, [this, isActive] {
    if (!isActive) GetNode().SetActive(false);
  });
}

}  // namespace VL
