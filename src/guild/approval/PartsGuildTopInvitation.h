#pragma once

#include "app/PartsBase.h"
#include "net/replies/EventGuildRecruit.h"

namespace VL {

class EffectButton;
class PartsPlayerFaceIcon;
class Text;

/// A player who asks to join the guild, with the buttons that admit or turn them away.
class PartsGuildTopInvitation : public PartsBase {
 public:
  /// `selectAction` runs once the request has been answered.
  void Init(const API::EventGuildRecruit::JoinRequest& joinRequest, Action<> selectAction);

 private:
  void Bind(Binder& children) override;

  Ref<Text> _userName;
  Ref<Text> _totalPower;
  Ref<Node> _faceIconPos;
  Ref<Text> _lastLoginText;
  Ref<EffectButton> _admitButton;
  Ref<EffectButton> _cancelButton;
  Ref<PartsPlayerFaceIcon> _partsPlayerFaceIcon;
};

}  // namespace VL
