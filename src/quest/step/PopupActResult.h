#pragma once

#include <string_view>
#include <vector>

#include "app/popup/PopupBaseFullScreen.h"

namespace VL {

class EffectButton;
class Image;
class PartsSelectGridIcon;
class Text;
struct PopupActResultParam;

/// The result of a cleared act: its rewards, which appear one after another, and its DEL.
class PopupActResult : public PopupBaseFullScreen {
 public:
  static Ref<PopupActResult> Create() { return Popup::Create<PopupActResult>(); }

  /// `closeCallback` runs once the player has closed the window.
  void Init(std::string_view titleName, const PopupActResultParam& param, WINDOW_TYPE windowType,
            Action<> closeCallback);
  void CallOpenPopup(Action<> openCompleteAction = {}) override;

 private:
  void Bind(Binder& children) override;
  void ShowBackground(int questID);
  void ShowRewards(const PopupActResultParam& param);
  void Close(const Action<>& closeCallback);

  Ref<Image> _background;
  Ref<Text> _delText;
  Ref<Node> _rewardArea;
  Ref<Node> _none;
  Ref<EffectButton> _closeButton;
  std::vector<Ref<PartsSelectGridIcon>> _cells;
};

}  // namespace VL
