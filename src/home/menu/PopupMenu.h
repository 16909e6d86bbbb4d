#pragma once

#include <string_view>

#include "app/popup/PopupBaseSpread.h"
#include "base/EUINames.h"

namespace VL {

/// The grid of everything that the home screen has no button of its own for. Each opening makes a new one.
class PopupMenu : public PopupBaseSpread {
 public:
  static Ref<PopupMenu> Create() { return Popup::Create<PopupMenu>(); }
  /// Fetches the achievements and opens their popup.
  static void CallOpenAchievement();

  void Init();

 private:
  void Bind(Binder& children) override;
  Ref<EffectButton> CreateButton(std::string_view buttonText, std::string_view iconName, Action<> buttonClickAction);
  /// Closes the menu, and then changes the screen.
  Action<> LeaveFor(EUINames screen);
  /// Drops the menu without its animation, and goes on.
  Action<> Dismissing(Action<> then);

  Ref<EffectButton> _settingButtonBase;
  Ref<Node> _grid;
};

}  // namespace VL
