#pragma once

#include "app/PartsBase.h"
#include "net/replies/follow_list.h"

namespace VL {

class EffectButton;
class PartsPlayerFaceIcon;
class Text;

/// Another player in the follow list or as the result of a search, with a button to follow or to stop.
class PartsFollowUserData : public PartsBase {
 public:
  /// The server's reasons why a player cannot be followed. Any other leaves no button at all.
  static constexpr int REASON_NONE = 0;
  static constexpr int REASON_FOLLOWED = 2;

  /// Told whether the player is followed now, once the server has agreed.
  using FollowAction = Action<bool, const follow_list&>;

  void Init(follow_list followData, bool canFollow, int reason, FollowAction followCB);

 private:
  void Bind(Binder& children) override;
  void ShowButtons(int reason);
  void OnChanged(bool isFollow);

  Ref<PartsPlayerFaceIcon> _face;
  Ref<Text> _userNameText;
  Ref<Text> _totalAttack;
  Ref<Text> _lastLoginText;
  Ref<EffectButton> _followButton;
  Ref<EffectButton> _removeButton;

  follow_list _followData;
  bool _canFollow = false;
  FollowAction _followCB;
};

}  // namespace VL
