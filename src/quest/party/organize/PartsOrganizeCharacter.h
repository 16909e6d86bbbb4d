#pragma once

#include "app/PartsBase.h"

namespace VL {

class PartsSearchIcon;
class TouchArea;

/// What the organisers' list cell and slot icon share: a touch is a tap, unless it lasts long enough to begin the long
/// press that opens the character's details.
class PartsOrganizeCharacter : public PartsBase {
 public:
  /// Stops a long press that is under way.
  void SearchCancel();

 protected:
  explicit PartsOrganizeCharacter(float longPressDelay) : _longPressDelay(longPressDelay) {}

  /// Listens to the `TouchArea` on the part's own node.
  void Bind(Binder& children) override;
  virtual void UpdateView(int characterID) = 0;
  virtual void OnTap() = 0;

  Ref<TouchArea> _buttonEvent;
  /// 0 for no character, and so no long press.
  int _characterID = 0;

 private:
  Task WatchPress();
  void OpenCharacterInfo();

  float _longPressDelay;
  TaskHandle _watcher;
  Ref<PartsSearchIcon> _partsSearchIcon;
  bool _isLongTouch = false;
};

}  // namespace VL
