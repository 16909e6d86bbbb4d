/*
 * Replaces the picture of each dot whose page meets a condition. The condition is asked first, so
 * its picture also wins over that of the current page.
 */
#include "ui/paging/PageScrollTipsReuse.h"

#include "engine/markup/Registry.h"

namespace VL {
namespace {

const RegisterComponent<PageScrollTipsReuse> REGISTRATION("PageScrollTipsReuse");

}  // namespace

void PageScrollTipsReuse::SetChangeSpriteCondition(Callback<bool(int)> changeSpriteCondition, SpritePtr changeSprite) {
  _changeSpriteCondition = std::move(changeSpriteCondition);
  _changeSprite = std::move(changeSprite);
}

SpritePtr PageScrollTipsReuse::SpriteOf(int page, bool isCurrent) const {
  return _changeSpriteCondition(page) ? _changeSprite : PageScrollTips::SpriteOf(page, isCurrent);
}

}  // namespace VL
