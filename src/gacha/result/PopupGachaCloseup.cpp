/*
 * Presents a character in a full-screen popup with its portrait, its name and a frame picked by
 * rarity. Init loads the pictures and keeps the rarity; CallOpenPopup then uses it to choose the
 * sound and the effect, and makes the portrait bounce with a shadow copy that fades away. Init
 * must therefore run first. Pressing the button runs the caller's action and closes the popup.
 */
#include "gacha/result/PopupGachaCloseup.h"

#include <fmt/format.h>

#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/rig/Rig.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupGachaCloseup> REGISTRATION("PopupGachaCloseup");

constexpr float PUNCH = 0.1f;

// Rarities 4 and 5 share a sound; anything lower, including the 0 of an unknown character, gets
// the first one.
int CloseUpSound(int rarity) {
  if (rarity <= 3) return AssetPaths::SE_GACHA_CLOSEUP_NORMAL;
  if (rarity <= 5) return AssetPaths::SE_GACHA_CLOSEUP_RARE4;
  return AssetPaths::SE_GACHA_CLOSEUP_RARE5;
}

}  // namespace

void PopupGachaCloseup::Bind(Binder& children) {
  children(_button, "button")(_skeltonAnim, "effect")(_character, "character")(_shadow, "shadow")(_name, "name");
  children(_frame.headerL, "headerL")(_frame.headerR, "headerR")(_frame.footerL, "footerL")(_frame.footerR, "footerR");
}

void PopupGachaCloseup::Init(int character_id, Action<> closeCB) {
  const StructCharacter* character = DBManager::Inst().GetCharacter_ID(character_id);
  const StructIllust* illust = character ? DBManager::Inst().GetIllust_ID(character->illust_id) : nullptr;
  const std::string name = illust ? std::string(illust->name) : "";
  PopupBaseFullScreen::Init(name, WINDOW_TYPE::Normal);
  // The frame's title bar would hide the rarity's band, so the name stands above the button instead.
  _name->SetText(illust ? std::string(illust->full_name) : name);
  _rarity = character ? character->rarity : 0;
  const int illustId = character ? character->illust_id : 0;
  // The portrait takes variant 3 if the illustration has dynamis enabled, while the shadow stays
  // on variant 1.
  _character->SetSprite(AssetManager::LoadCharacterStand(illustId, illust && illust->dynamis_enable != 0 ? 3 : 1));
  _shadow->SetSprite(AssetManager::LoadCharacterStand(illustId, 1));
  _shadow->SetAlpha(0);
  // The pictures are numbered from 1 for rarity 3, so rarity 5 gives gacha_header_3 and
  // gacha_footer_3.
  const std::string header = fmt::format("Textures/ui/gacha/gacha_header_{}", _rarity - 2);
  const std::string footer = fmt::format("Textures/ui/gacha/gacha_footer_{}", _rarity - 2);
  for (const Ref<Image>& image : {_frame.headerL, _frame.headerR}) image->LoadSprite(header);
  for (const Ref<Image>& image : {_frame.footerL, _frame.footerR}) image->LoadSprite(footer);
  _skeltonAnim->SetData(AssetManager::LoadOtherEffect(AssetManager::SkeletonType::GachaCloseUp), 1);
  _skeltonAnim->SetMixTime(0);
  _button->SetOnClick({this, [this, closeCB] {
                         closeCB();
                         CallClosePopup();
                       }});
}

void PopupGachaCloseup::CallOpenPopup(Action<> openCompleteAction) {
  PopupBaseFullScreen::CallOpenPopup(std::move(openCompleteAction));
  AssetManager::Inst().LoadPlaySE(CloseUpSound(_rarity));
  // The loop and the one-shot run on separate tracks, 2 and 1, so neither replaces the other.
  _skeltonAnim->Play("ANIME_LOOP", true, 2);
  _skeltonAnim->Play(fmt::format("ANIME_R{}", _rarity), false, 1);
  // The shadow drops from 1.5 to 0.8 over 0.1 seconds while the portrait goes to 0.8; then both
  // return to 1 in another 0.1 as the shadow fades.
  _shadow->GetNode().SetScale(1.5f);
  _shadow->SetAlpha(1);
  Tween::Scale(_character, 0.8f, PUNCH);
  Tween::Scale(_shadow, 0.8f, PUNCH).OnComplete(this, [this] {
    Tween::Fade(Ref<Graphic>(_shadow.Get()), 0, PUNCH);
    Tween::Scale(_shadow, 1, PUNCH);
    Tween::Scale(_character, 1, PUNCH);
  });
}

}  // namespace VL
