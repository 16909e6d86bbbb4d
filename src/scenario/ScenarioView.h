#pragma once

#include <string>
#include <vector>

#include "app/screen/BView.h"
#include "scenario/view/ScenarioBalloonField.h"
#include "scenario/view/ScenarioCast.h"
#include "scenario/view/ScenarioHeadline.h"
#include "scenario/view/ScenarioSpecialPanel.h"

namespace VL {

class AutoSettings;
class EffectButton;
class Image;
class ScrollView;
class Text;

/// The stage of a scene, with its menu and backlog. It decides nothing about the story.
class ScenarioView : public BView {
 public:
  /// For a tap, and in every frame while the screen is held.
  Action<> onTap;
  Action<> onSkip;
  Action<bool> onAuto;
  Action<> onNextSpeed;

  void Bind(Binder& children) override;

  ScenarioCast& Cast() { return *_cast; }
  ScenarioBalloonField& Balloons() { return *_balloonField; }
  ScenarioHeadline& Headline() { return *_headline; }
  ScenarioSpecialPanel& Special() { return *_special; }

  /// Empties the stage and the backlog for a new scene.
  void Reset();
  /// Lets go of the pictures.
  void Clear();

  /// A scene that is read for the first time cannot be skipped.
  void SetFirst(bool isFirst);
  void ShowAuto(const AutoSettings& settings);
  /// Hides the bars.
  void LockScreen(bool isLock);

  /// False if it is shown already.
  bool SetBackGround(int bgID);
  /// In a balloon, the telop or the popup, as its type says.
  void ShowLine(SpeakerType speaker, BalloonType type, const std::string& text, const std::vector<TipsInfo>& tips);
  void ResetTelop();
  void ResetBalloonPopup();
  /// False if there is nothing to choose from. Until an option is taken, taps on the scene do nothing.
  bool SetSelect(const std::vector<TagSettings::SelectInfo>& sel, Action<const TagSettings::SelectInfo&> callback);
  void AddLog(const std::string& name, const std::string& text);

 private:
  void BindTapArea(Binder& children);
  void BindMenu(Binder& children);
  void SetTelop(const std::string& msg);
  void SetBalloonPopup(const std::string& msg);
  void OpenLog();

  int _bgID = -1;
  /// Keeps the last background while a new one fades in.
  Ref<Image> _fadeImage;
  Ref<Image> _backGround;
  Ref<ScenarioCast> _cast;
  Ref<ScenarioBalloonField> _balloonField;
  Ref<ScenarioHeadline> _headline;
  Ref<ScenarioSpecialPanel> _special;
  Ref<Node> _telop;
  Ref<Text> _telopText;
  Ref<Node> _balloonPopup;
  Ref<Text> _balloonPopupText;
  Ref<EffectButton> _tapArea;
  float _heldSeconds = 0;
  Ref<Node> _top, _bottom, _menuList, _autoMenu;
  Ref<EffectButton> _skipButton, _speedButton;
  Ref<Node> _log;
  Ref<ScrollView> _logScroll;
  Ref<Text> _logText;
  std::string _backlog;
};

}  // namespace VL
