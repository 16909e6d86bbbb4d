/*
 * Shows one guild title and animates the mark of the title in use. Init sets the card up, and a
 * tap reports the wanted state to the caller's action before the mark pops in. The mark's being
 * active is the card's record of whether its title is set. Tap only brings the mark in; SetDisable
 * and ResetMark are there for the owner to take it away or correct it.
 */
#include "guild/settings/PartsGuildTopTitleItem.h"

#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "guild/top/GuildTopView.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsGuildTopTitleItem> REGISTRATION("PartsGuildTopTitleItem");

constexpr float POP = 0.2f;
constexpr float FADE = 0.3f;

}  // namespace

void PartsGuildTopTitleItem::Bind(Binder& children) {
  children(_titleIconImage, "titleIconImage")(_titleName, "titleName")(_messageText, "messageText");
  children(_targetButton, ".")(_setImage, "setImage");
}

void PartsGuildTopTitleItem::Init(bool isSetting, const StructTitle& titleData, Action<bool> selectTitleAction) {
  _titleID = titleData.id;
  _setImage->SetActive(false);
  _titleName->SetText(titleData.name);
  _messageText->SetText(titleData.description);
  _titleIconImage->LoadSprite(AssetPaths::GetItemPath(titleData.illust_id));
  if (isSetting) {
    _setImage->SetColor(Color::WHITE);
    _setImage->SetActive(true);
  }
  _selectTitleAction = std::move(selectTitleAction);
  // Tap calls the action without testing it, so the button has to stay shut when there is none.
  _targetButton->SetInteractable(GuildTopView::HasAuthority(EGuildPostCategory::EDIT_GUILD_INFO) &&
                                 static_cast<bool>(_selectTitleAction));
  _targetButton->SetOnClick(this, &PartsGuildTopTitleItem::Tap);
}

void PartsGuildTopTitleItem::Tap() {
  // Read before the action runs, since the action may itself change the mark through ResetMark or
  // SetDisable. A hidden mark sends true, a visible one false.
  const bool wasHidden = !_setImage->IsActive();
  _selectTitleAction(wasHidden);
  if (!wasHidden) return;
  // Ends a tween still running on the mark, then shrinks it from double to normal size in 0.2
  // seconds.
  Tween::Kill(_setImage);
  _setImage->SetColor(Color::WHITE);
  _setImage->SetActive(true);
  _setImage->GetNode().SetScale(2);
  Tween::Scale(*_setImage, 1, POP);
}

void PartsGuildTopTitleItem::ResetMark(bool isSetting) {
  // A tween left running would go on changing the scale or fill after the values below are set.
  Tween::Kill(_setImage);
  _setImage->GetNode().SetScale(1);
  _setImage->SetFillAmount(1);
  _setImage->SetColor(Color::WHITE);
  _setImage->SetActive(isSetting);
}

void PartsGuildTopTitleItem::SetDisable() {
  // The mark wipes away as its cut-off falls.
  _setImage->SetFillAmount(1);
  Tween::Fill(_setImage, 0, FADE).OnComplete(this, [this] {
    _setImage->SetActive(false);
    // Filled again once hidden, because Tap shows the mark without setting its fill and would
    // otherwise bring back an empty image.
    _setImage->SetFillAmount(1);
  });
}

}  // namespace VL
