#pragma once

#include <string_view>
#include <vector>

#include "app/popup/Popup.h"

namespace VL {

class EffectButton;

/// A window that opens by stretching out of a line, over a dimmed backdrop. Its template's root is `<popup>`.
class PopupBaseSpread : public Popup {
 public:
  enum class WINDOW_TYPE { NORMAL, SMALL, MEDIUM, LARGE };
  enum class BUTTON_TYPE { BLUE, SILVER, YELLOW, GRAY, BLACK, WHITE };

  static constexpr float DURATION = 0.1f;

  /// Leaves the popup hidden.
  void Init(std::string_view titleName, WINDOW_TYPE windowType = WINDOW_TYPE::NORMAL);
  void SetTitle(std::string_view titleName);

  /// The contents are hidden until the window is fully open, and then `openCompleteAction` runs.
  virtual void CallOpenPopup(Action<> openCompleteAction = {}, float duration = DURATION);
  /// `closeCompleteAction` runs just before the popup is hidden.
  virtual void CallClosePopup(Action<> closeCompleteAction = {}, float duration = DURATION);
  /// Closes, runs `then`, and destroys the popup, so that the next `Create` makes a fresh one.
  void CloseAndDestroy(Action<> then = {});

  /// `x` and `y` are measured from the middle of the contents.
  Ref<EffectButton> AddButton(BUTTON_TYPE buttonType, std::string_view buttonText, float x, float y,
                              Action<> clickEvent = {});
  void DeleteAllButton();

 private:
  void SetBackdrop(bool shown);

  std::vector<Ref<EffectButton>> _createButtonList;
  /// Counts openings, so that a close that was overtaken by one does not hide the window.
  int _openings = 0;
};

}  // namespace VL
