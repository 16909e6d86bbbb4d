#pragma once

#include "app/PartsBase.h"

namespace VL {

class EffectButton;
class Image;

/// The face of a player's character. A tap opens that player's profile.
class PartsPlayerFaceIcon : public PartsBase {
 public:
  void Init(int userID, int leader_character_id);

 private:
  void Bind(Binder& children) override;

  Ref<EffectButton> _objButton;
  Ref<Image> _userImage;
};

}  // namespace VL
