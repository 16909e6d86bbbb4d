#pragma once

#include <string>

#include "app/PartsBase.h"
#include "player/records/user_present_box.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// One row of the gift box.
class PartsPresentItem : public PartsBase {
 public:
  /// "残り3日", in the largest unit of which a whole one is left.

  void Init(const API::user_present_box& userPresentBox, Action<> receiveAcion);
  /// The receive button and the time left, or the stamp and the date once the gift is received.
  void ShowState(const API::user_present_box& userPresentBox);

 private:
  void Bind(Binder& children) override;

  Ref<Image> _iconBase;
  Ref<Image> _itemIcon;
  Ref<Text> _amountText;
  Ref<Text> _nameText;
  Ref<Text> _limitText;
  Ref<Text> _descriptionText;
  Ref<EffectButton> _receiveButton;
  Ref<Node> _receivedIcon;
};

}  // namespace VL
