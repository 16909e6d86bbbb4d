#pragma once

#include <string_view>

#include "app/popup/PopupBase.h"

namespace VL {

class Text;

/// The short notice that confirms a finished action. It closes by itself or on a tap, and then destroys itself.
class PopupCommonSlide : public PopupBase {
 public:
  /// How long a notice stays, from the start of its opening, unless it is tapped away.
  static constexpr float SHOWN_TIME = 2;

  static Ref<PopupCommonSlide> Create() { return Popup::Create<PopupCommonSlide>(false); }
  /// Makes and opens a one-line notice.
  static Ref<PopupCommonSlide> Show(std::string_view message, Action<> popupCloseCB = {});

  void Init(std::string_view message, Action<> popupCloseCB = {});
  /// A notice with a longer sub-line, such as a list of what was received, may stay for longer to be read.
  void Init(std::string_view titleMessage, std::string_view subMessage, float shownTime = SHOWN_TIME);
  void CallOpenPopup(Action<> onComplete = {}) override;

  void Bind(Binder& children) override;
  void Update() override;

 private:
  void Reset(bool twoLines);
  Task CloseByItself();
  Task AllowTap();
  void Close();

  Ref<Text> _titleText;
  Ref<Text> _subText;
  Ref<Text> _centerText;
  TaskHandle _waitCoroutine;
  Action<> _closeCB;
  float _shownTime = SHOWN_TIME;
  bool _canClosePopup = false;
};

}  // namespace VL
