#pragma once

#include <array>
#include <deque>
#include <string>

#include "app/popup/PopupBaseFullScreen.h"
#include "net/replies/EventHomeIndex.h"

namespace VL {

class Image;
class SpeechBalloon;
class Text;
struct StructLoginBonusDetail;
struct StructScenarioLoginTalk;

/// One day of a login campaign, which a guide presents line by line. The server has granted the rewards already.
class PopupLoginBonus : public PopupBaseFullScreen {
 public:
  static Ref<PopupLoginBonus> Create() { return Popup::Create<PopupLoginBonus>(); }

  /// What the master data lacks of the campaign or the day stays empty.
  void Init(const API::EventHomeIndex::LoginBonuse& loginBonus, Action<> endAction);
  void CallOpenPopup(Action<> openCompleteAction = {}) override;

 private:
  static constexpr size_t SLOTS = 3;

  void Bind(Binder& children) override;
  void ShowCampaign(int loginBonusID);
  void ShowRewards(const StructLoginBonusDetail& day);
  void StartTalk(int scenarioID);
  const StructScenarioLoginTalk& TakeLine();
  void Advance();
  void LoadBanner();

  Ref<Node> _light1;
  Ref<Node> _light2;
  Ref<Image> _naviCharacter;
  Ref<Image> _faceImage;
  std::array<Ref<Node>, SLOTS> _itemBase;
  std::array<Ref<Image>, SLOTS> _itemImage;
  std::array<Ref<Text>, SLOTS> _amountText;
  Ref<SpeechBalloon> _balloon;
  Ref<Text> _loginLimitText;
  Ref<Image> _getItemImage;

  /// The lines that have yet to be said.
  std::deque<const StructScenarioLoginTalk*> loginScenarioTalks;
  std::string _imgPath;
  Action<> _endAction;
};

}  // namespace VL
