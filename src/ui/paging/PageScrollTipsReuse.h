#pragma once

#include "ui/paging/PageScrollTips.h"

namespace VL {

/// `<pagedots kind="PageScrollTipsReuse">`: dots of which some can be marked with a picture of their own.
class PageScrollTipsReuse : public PageScrollTips {
 public:
  /// From the next change of page on, the pages for which the condition holds show `changeSprite`.
  void SetChangeSpriteCondition(Callback<bool(int)> changeSpriteCondition, SpritePtr changeSprite);

 private:
  SpritePtr SpriteOf(int page, bool isCurrent) const override;

  Callback<bool(int)> _changeSpriteCondition;
  SpritePtr _changeSprite;
};

}  // namespace VL
