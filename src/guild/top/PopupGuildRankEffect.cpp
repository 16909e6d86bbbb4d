/*
 * Dresses a popup for a rise or fall in rank and then lets it fade. Init picks the pictures and
 * the tint from the two ranks, and CallOpenPopup starts the tween that ends in the popup's
 * destruction. Init therefore comes first, and a new popup is needed for the next change.
 */
#include "guild/top/PopupGuildRankEffect.h"

#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildRankEffect> REGISTRATION("PopupGuildRankEffect");

// Both times are in seconds. SHOWN is the delay before the fade, so the popup goes about 2 + 1 = 3
// seconds after opening.
constexpr float SHOWN = 2;
constexpr float FADE = 1;
constexpr Color FALL_TINT = Color::Bytes(108, 153, 255);
constexpr Color RISE_TINT = Color::Bytes(255, 201, 107);

}  // namespace

void PopupGuildRankEffect::Bind(Binder& children) {
  children(_rankUpLineL, "rankUpLineL")(_rankUpLineR, "rankUpLineR")(_rankTextImage, "rankTextImage");
  children(_oldRankIcon, "oldRankIcon")(_nextRankIcon, "nextRankIcon")(_rankEffect, "rankEffect");
  children(_nextRankEffect, "nextRankEffect")(_content, "content");
}

void PopupGuildRankEffect::Init(int beforeRank, int afterRank) {
  PopupBaseFullScreen::Init();
  _content->SetAlpha(1);
  // A greater number is a higher rank: 3 to 4 loads the "rank_up" pictures, 4 to 3 the "rank_down"
  // ones. Equal ranks count as a fall.
  const bool falls = beforeRank >= afterRank;
  const std::string way = falls ? "down" : "up";
  for (const Ref<Image>& line : {_rankUpLineL, _rankUpLineR})
    line->LoadSprite("Textures/ui/guild/top/rank_" + way + "_line");
  _rankTextImage->LoadSprite("Textures/ui/guild/top/rank_" + way + "_text");
  _rankEffect->LoadSprite("Textures/ui/guild/top/rank_" + way + "_effect");
  _nextRankEffect->SetColor(falls ? FALL_TINT : RISE_TINT);
  _oldRankIcon->LoadSprite(AssetPaths::GetGuildRankIconPath(static_cast<EGuildRank>(beforeRank)));
  _nextRankIcon->LoadSprite(AssetPaths::GetGuildRankIconPath(static_cast<EGuildRank>(afterRank)));
}

void PopupGuildRankEffect::CallOpenPopup(Action<>) {
  PopupBaseFullScreen::CallOpenPopup();
  Tween::Fade(*_content, 0, FADE).SetDelay(SHOWN).OnComplete(this, [this] { CloseAndDestroy(); });
}

}  // namespace VL
