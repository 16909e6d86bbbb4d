#pragma once

#include "app/popup/PopupBaseFullScreen.h"

namespace VL {

class Image;

/// Shown once over the guild top after the guild's rank has changed, rising or falling; it fades and goes by itself.
class PopupGuildRankEffect : public PopupBaseFullScreen {
 public:
  static Ref<PopupGuildRankEffect> Create() { return Popup::Create<PopupGuildRankEffect>(false); }

  void Init(int beforeRank, int afterRank);
  /// Opens, stays two seconds, fades out over one and is destroyed.
  void CallOpenPopup(Action<> openCompleteAction = {}) override;

 private:
  void Bind(Binder& children) override;

  Ref<Image> _rankUpLineL;
  Ref<Image> _rankUpLineR;
  Ref<Image> _rankTextImage;
  Ref<Image> _oldRankIcon;
  Ref<Image> _nextRankIcon;
  Ref<Image> _rankEffect;
  Ref<Image> _nextRankEffect;
  Ref<Node> _content;
};

}  // namespace VL
