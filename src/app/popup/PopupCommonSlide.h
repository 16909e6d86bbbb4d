#pragma once

#include <string_view>

#include "app/popup/PopupBase.h"

namespace VL {

class Text;

/// The short notice that confirms a finished action. It closes by itself or on a tap, and then destroys itself.
class PopupCommonSlide : public PopupBase {
 public:
  static Ref<PopupCommonSlide> Create() { return Popup::Create<PopupCommonSlide>(false); }
  /// Makes and opens a one-line notice.
  static Ref<PopupCommonSlide> Show(std::string_view message, Action<> popupCloseCB = {});

  void Init(std::string_view message, Action<> popupCloseCB = {});
  void Init(std::string_view titleMessage, std::string_view subMessage);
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
  bool _canClosePopup = false;
};

}  // namespace VL
