/*
 * Shows one title as a row, with a mark if it is the title on display, and reports taps to the
 * list. Init sets the mark without animation; afterwards Stamp brings it in and SetDisable wipes
 * it away, both keeping _isSetting in step.
 */
#include "home/profile/PartsProfileTitleItem.h"

#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "home/NamedSprite.h"
#include "master/records/HomeRecords.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsProfileTitleItem> REGISTRATION("PartsProfileTitleItem");

constexpr float STAMP_SCALE = 2;
constexpr float STAMP_TIME = 0.2f;
// The wipe value at which the full mark shows; at 0 it is gone.
constexpr float WHOLE = 0.5f;
constexpr float WIPE_TIME = 0.3f;

}  // namespace

void PartsProfileTitleItem::Bind(Binder& children) {
  children(_titleIconImage, "icon")(_titleName, "name")(_messageText, "description");
  children(_targetButton, ".")(_setImage, "setMark");
}

void PartsProfileTitleItem::Init(bool isSetting, const StructTitle& titleData, bool isAdmin,
                                 Action<bool> selectTitleAction) {
  LoadNamedSprite(*_titleIconImage, AssetPaths::PATH_UI_PROFILE, titleData.image);
  _titleName->SetText(titleData.name);
  _messageText->SetText(titleData.description);
  _isSetting = isSetting;
  _setImage->SetActive(isSetting);
  _targetButton->SetEnabled(isAdmin);
  _targetButton->SetOnClick(this, [this, selectTitleAction] {
    const bool isSet = !_isSetting;
    // The list answers by calling SetDisable on each row, this one too. Stamping must come after
    // that, or the new mark would be wiped at once.
    selectTitleAction(isSet);
    if (isSet) Stamp();
  });
}

void PartsProfileTitleItem::Stamp() {
  _isSetting = true;
  // A wipe still running would go on cutting the mark and hide it at its end.
  _wipe.Kill();
  _setImage->SetWipe(WHOLE);
  _setImage->SetActive(true);
  _setImage->GetNode().SetScale(STAMP_SCALE);
  Tween::Scale(_setImage, 1, STAMP_TIME);
}

void PartsProfileTitleItem::SetDisable() {
  if (!std::exchange(_isSetting, false)) return;
  _wipe = Tween::Number(WHOLE, 0, WIPE_TIME, {this, [this](float cutout) { _setImage->SetWipe(cutout); }});
  _wipe.OnComplete(this, [this] { _setImage->SetActive(false); });
}

}  // namespace VL
