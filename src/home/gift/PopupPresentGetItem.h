#pragma once

#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "player/records/user_present_box.h"

namespace VL {

class Text;

/// What came of a request to receive gifts.
class PopupPresentGetItem : public PopupBaseSpread {
 public:
  static Ref<PopupPresentGetItem> Create() { return Popup::Create<PopupPresentGetItem>(); }

  /// `unReceiveIDs` are the gifts for which the player has no room.
  void Init(const std::vector<API::user_present_box>& userPresentBoxes, const std::vector<int>& errorIDs,
            const std::vector<int>& unReceiveIDs);

 private:
  void Bind(Binder& children) override;

  Ref<Node> _content;
  Ref<Node> _warningBase;
  Ref<Text> _warningText;
};

}  // namespace VL
