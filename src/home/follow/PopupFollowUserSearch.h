/*
 * Declares a full-screen popup that holds an id as text, an input part, a search button and a
 * single result part.
 */
#pragma once

#include "app/popup/PopupBaseFullScreen.h"
#include "home/follow/PartsFollowUserData.h"

namespace VL {

class PartsInput;

/// Finds one player by id.
class PopupFollowUserSearch : public PopupBaseFullScreen {
 public:
  static constexpr int MaxIDCnt = 9;

  static Ref<PopupFollowUserSearch> Create() { return Popup::Create<PopupFollowUserSearch>(false); }

  // Create takes no follow action, so a caller has to hand it over here.
  void Init(PartsFollowUserData::FollowAction followCB);

 private:
  void Bind(Binder& children) override;
  void SetID(const std::string& id);
  void Search();
  void ShowResult(const Json& reply);

  Ref<PartsInput> _partsInput;
  Ref<Text> _idText;
  Ref<EffectButton> _searchButton;
  Ref<PartsFollowUserData> _partsFollowUserData;
  std::string _id;
  PartsFollowUserData::FollowAction _followCB;
};

}  // namespace VL
