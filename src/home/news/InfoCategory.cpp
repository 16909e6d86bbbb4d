/*
 * Maps each category of news to the name and colour of its ribbon.
 */
#include "home/news/InfoCategory.h"

#include "ui/ColorUtils.h"

namespace VL {

InfoRibbon InfoRibbon::Of(EInfomationCategory category) {
  using enum EInfomationCategory;
  switch (category) {
    case Gacha: return {"ガチャ", ColorUtils::InfoColor_Gacha};
    case Event: return {"イベント", ColorUtils::InfoColor_Event};
    case Campaign: return {"キャンペーン", ColorUtils::InfoColor_Canpaign};
    case Update: return {"アップデート", ColorUtils::InfoColor_Update};
    case Trouble: return {"不具合", ColorUtils::InfoColor_Trouble};
    case Important: return {"重要", ColorUtils::InfoColor_Important};
    case Info: return {"お知らせ", ColorUtils::InfoColor_Info};
    case Other: return {"その他", ColorUtils::InfoColor_Other};
    // Catches INVALID and values outside the enum, such as 8, the gap before Other. The name
    // matches that of Other, and only the grey tells them apart.
    default: return {"その他", Color::GRAY};
  }
}

}  // namespace VL
