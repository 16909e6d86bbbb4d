/*
 * Tells a tap from a long press on one touch area. Pressing down starts a timed task; if it runs
 * out, a search icon appears and, when that finishes, the details popup opens. Letting go or
 * sliding off stops both, and a click counts as a tap only if the time had not run out.
 */
#include "quest/party/organize/PartsOrganizeCharacter.h"

#include "character/info/PopupCharacterInfo.h"
#include "engine/Ui.h"
#include "engine/input/TouchArea.h"
#include "player/UserDataManager.h"
#include "ui/PartsSearchIcon.h"

namespace VL {

void PartsOrganizeCharacter::Bind(Binder& children) {
  children(_buttonEvent, ".");
  _buttonEvent->onDown.Add(this, [this] {
    SearchCancel();
    _isLongTouch = false;
    // A blank starts no timer, so even a long hold on it still ends as a tap.
    if (_characterID != 0) _watcher = StartTask(WatchPress());
  });
  _buttonEvent->onUp.Add(this, &PartsOrganizeCharacter::SearchCancel);
  _buttonEvent->onExit.Add(this, &PartsOrganizeCharacter::SearchCancel);
  _buttonEvent->onClick.Add(this, [this] {
    if (!_isLongTouch) OnTap();
  });
}

Task PartsOrganizeCharacter::WatchPress() {
  co_await RealSeconds(_longPressDelay);
  // Stays set after the release, so that the click which follows is ignored. A hold of 0.4 seconds
  // is a tap on a slot icon, which waits 0.6, but a long press on a list cell, which waits 0.1.
  _isLongTouch = true;
  _partsSearchIcon = PartsSearchIcon::Create(GetNode());
  _partsSearchIcon->CallStartSearch({this, &PartsOrganizeCharacter::OpenCharacterInfo});
}

void PartsOrganizeCharacter::SearchCancel() {
  _watcher.Stop();
  // The member is emptied before the call, so a further cancel finds nothing to stop.
  if (_partsSearchIcon) std::exchange(_partsSearchIcon, {})->CallStopSearch();
}

void PartsOrganizeCharacter::OpenCharacterInfo() {
  const CharacterPtr character = UserDataManager::Inst().GetCharacter(_characterID);
  if (!character) return;
  const Ref<PopupCharacterInfo> popup = PopupCharacterInfo::Create();
  const Action<> redraw(this, [this] { UpdateView(_characterID); });
  // The popup loads other kinds of item into the store's one list, from which the departure takes its supplies.
  popup->Init(character, false, {popup, [popup, redraw, items = UserDataManager::Inst()._user_item] {
                                   UserDataManager::Inst()._user_item = items;
                                   redraw();
                                   popup->CloseAndDestroy();
                                 }});
  popup->CallOpenPopup();
}

}  // namespace VL
