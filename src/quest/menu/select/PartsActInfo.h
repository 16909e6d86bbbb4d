#pragma once

#include <string>

#include "app/PartsBase.h"

namespace VL {

class Button;
class PartsQuestRewards;
class PopupParty;
class Text;
struct StructQuest;

/// The panel that slides up with the details of the tapped act, and leads on to the departure.
class PartsActInfo : public PartsBase {
 public:
  /// Leaves the panel hidden.
  void Init();
  /// `isRelease`: the act may be played now. `isFirst`: it has never been cleared.
  void OpenWindow(int questID, bool isRelease, bool isFirst, int focusQuestID, int memoryStoneType);

 private:
  void Bind(Binder& children) override;
  void SlideIn();
  void SlideOut();
  void CrossFade(Action<> refill);
  void SetButtonsInteractable(bool isInteractable);
  void SetWindowData(const StructQuest& questDB, const std::string& titleName);
  void Play();

  Ref<Node> _window;
  Ref<PartsQuestRewards> _drops;
  Ref<PartsQuestRewards> _firestClearReward;
  Ref<Text> _summaryText;
  Ref<Text> _difficultText;
  Ref<Text> _consumeAPText;
  Ref<Node> _actNoBase;
  Ref<Text> _actNoText;
  Ref<Text> _titleText;
  Ref<Node> _lockInfoBase;
  Ref<Text> _lockInfoText;
  Ref<Button> _infoButton;
  Ref<Button> _playButton;
  Ref<Button> _canselButton;
  Ref<PopupParty> _popupParty;

  /// 0 while the panel is closed or closing.
  int _openQuestID = 0;
  int _needAP = 0;
  bool _isRelease = false;
};

}  // namespace VL
