#pragma once

#include <optional>

#include "app/PartsBase.h"
#include "engine/core/Callback.h"
#include "town/TownTopParam.h"

namespace VL {

class EffectButton;
class Image;
class Node;
class Text;

/// A request of the bar: what it is, what it pays, how long it runs, and the button for its next step.
class PartsTownSelectRequestItem : public PartsBase {
 public:
  using Request = TownTopParam::TownBarRequestsData;

  /// `selectAction` gets the request after its state has changed.
  void Init(const Request& request, Action<const Request&> selectAction);
  /// "残り3日", "残り5時間", "残り12分"; "残り0分" once it is over.

 private:
  void Bind(Binder& children) override;
  void OnButton();
  void Accept();

  Ref<Image> _objImage;
  Ref<Image> _charaImage;
  Ref<Text> _titleText;
  Ref<Text> _difficultyText;
  Ref<Image> _rewardItemIcon;
  Ref<Text> _rewardAmount;
  Ref<Image> _delIcon;
  Ref<Text> _delAmount;
  Ref<Image> _medalIcon;
  Ref<Text> _medalAmount;
  Ref<Image> _achievementStamp;
  Ref<EffectButton> _acceptButton;
  Ref<Node> _limitBase;
  Ref<Text> _limitText;
  /// Made by `Init`, since a request looks its master row up.
  std::optional<Request> _request;
  Action<const Request&> _selectAction;
  int _scenarioID = 0;
};

}  // namespace VL
