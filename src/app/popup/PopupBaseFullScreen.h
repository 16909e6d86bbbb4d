#pragma once

#include <string_view>

#include "app/popup/Popup.h"

namespace VL {

/// A page that covers the screen. Its template's root is `<page>`.
class PopupBaseFullScreen : public Popup {
 public:
  enum class WINDOW_TYPE { Normal, SlideIN, FadeIN };

  /// Both leave the popup hidden.
  void Init(std::string_view titleName, WINDOW_TYPE windowType = WINDOW_TYPE::Normal);
  void Init(WINDOW_TYPE windowType = WINDOW_TYPE::Normal);
  void SetTitle(std::string_view titleName);

  virtual void CallOpenPopup(Action<> openCompleteAction = {});
  /// A page that slid or faded out stays active, but takes no touches.
  virtual void CallClosePopup(Action<> closeCompleteAction = {});
  /// Closes, runs `then`, and destroys the popup, so that the next `Create` makes a fresh one.
  void CloseAndDestroy(Action<> then = {});

  bool IsOpen() const override { return Popup::IsOpen() && GetNode().BlocksTouches(); }

 private:
  void Pose(float x, float alpha);
  void Fade(float alpha, Action<> done);

  WINDOW_TYPE _windowType = WINDOW_TYPE::Normal;
};

}  // namespace VL
