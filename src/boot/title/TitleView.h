#pragma once

#include <memory>

#include "app/screen/BView.h"
#include "engine/core/Callback.h"
#include "engine/core/Task.h"

namespace VL {

class Button;
class Image;
class Node;
class Text;
class Texture;

/// Three layers that fade into one another: the logos, the tips, and the title itself.
class TitleView : public BView {
 public:
  void Bind(Binder& children) override;
  void Init(BPresenter& presenter) override;

  /// The player is logged in: the screen takes taps from now on, and shows today's title picture.
  void SetData(Action<> onTap);
  /// Also remembers the id, to show it at the next start before the login has answered.
  void SetUserID(int user_id);
  /// From each entry on: while a popup is open, the logos stand on the backdrop instead of their pale plate.
  void WatchPopups();

  Task LogoAnim();
  Task LogoEndAnim();
  Task TipsAnim();
  Task TipsEndAnim();
  Task TitleAnim();
  /// Never ends.
  Task TitleMainAnim();

  /// Whether a tap may now cut that step short.
  bool logoSkip = false, tipsSkip = false;

 private:
  struct Title {
    Ref<Node> group;
    Ref<Node> tapToStart;
    Ref<Button> supportButton;
    Ref<Text> appVersion;
    Ref<Text> id;
  };

  struct Logo {
    Ref<Node> logo;
    Ref<Node> morvik;
    /// The pale plate under the two.
    Ref<Node> ground;
  };

  void LoadTitlePicture();
  Task ClearGroundUnderPopups();
  static bool IsPopupShown();
  void ShowTitlePicture(const std::shared_ptr<Texture>& texture);

  Ref<Image> _eventTitleTopBG;
  Ref<Node> _backGround;
  Ref<Button> _bgButton;
  Title _title;
  Ref<Node> _tips;
  Logo _logo;
  bool _isTitleAnimMode = false;
  TaskHandle _popupWatch;
};

}  // namespace VL
