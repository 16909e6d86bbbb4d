#pragma once

#include <string_view>

#include "app/popup/Popup.h"

namespace VL {

/// A band that opens across the screen in several stages. Its template's root is `<notice popupType="Slide">` (or
/// "Slash"); a child named "windowItemToggle" is shown only while it is open.
class PopupBase : public Popup {
 public:
  enum class PopupType { Spread, Slash, Slide, Fullsize };

  void Configure(Attributes& attributes) override;
  void Awake() override;

  /// Fills the children named "Text" and "Text2", where they exist.
  void SetSlideText(std::string_view detailText, std::string_view confirmText);
  virtual void CallOpenPopup(Action<> onComplete = {});
  virtual void CallClosePopup(Action<> onComplete = {});

 private:
  void Collapse();
  void ShowContents(const Action<>& onComplete);
  void FinishClosing(const Action<>& onComplete);
  void ShowToggle(bool shown);
  void StopTweens();

  PopupType _popupType = PopupType::Slide;
};

}  // namespace VL
