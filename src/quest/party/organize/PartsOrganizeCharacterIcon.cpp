/*
 * Draws one slot of a party strip and passes its taps on. The strip sets the icon up with a slot
 * index, a character and a callback; a tap hands the index back, and the answer decides whether
 * the selection frame shows. Selection also lifts the icon, but the strip does that through
 * separate calls.
 */
#include "quest/party/organize/PartsOrganizeCharacterIcon.h"

#include "assets/AssetManager.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/TouchArea.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "master/DBManager.h"

namespace VL {
namespace {

const RegisterComponent<PartsOrganizeCharacterIcon> REGISTRATION("PartsOrganizeCharacterIcon");

constexpr float RESTING_Y = -96;
constexpr float SELECTED_Y = -125;

}  // namespace

void PartsOrganizeCharacterIcon::Bind(Binder& children) {
  PartsOrganizeCharacter::Bind(children);
  children(_emptyIcon, "empty")(_member, "member")(_characterImage, "face")(_characterSelect, "selectFrame");
  children(_rarityImage, "rarity")(_speciesImage, "species")(_cover, "cover")(_valueText, "value");
}

// Hides the frame but leaves the icon's height alone; SetSelectDisable brings it back to rest.
void PartsOrganizeCharacterIcon::SetCharaIcon(int index, int characterID, Callback<bool(int)> selectCharacter) {
  _index = index;
  _selectCharacter = std::move(selectCharacter);
  _characterSelect->SetActive(false);
  UpdateView(characterID);
}

void PartsOrganizeCharacterIcon::UpdateView(int characterID) {
  _characterID = characterID;
  _emptyIcon->SetActive(IsBlank());
  _member->SetActive(!IsBlank());
  const StructCharacter* character = DBManager::Inst().GetCharacter_ID(characterID);
  // Without master data the face, ribbon and species keep their earlier sprites, though the
  // character number has already changed.
  if (!character) return;
  _characterImage->SetSprite(AssetManager::LoadCharacterIconFace(character->illust_id, 1));
  if (!_characterImage->GetSprite()) LogError(fmt::format("Sprite Load Error : {}", character->illust_id));
  _rarityImage->LoadSprite(AssetPaths::GetRarityRibbon1(character->rarity));
  _speciesImage->LoadSprite(AssetPaths::GetSpeciesBlur(character->species));
}

void PartsOrganizeCharacterIcon::SetValueText(std::string_view value) { _valueText->SetText(value); }

void PartsOrganizeCharacterIcon::SetSelectDisable() {
  _characterSelect->SetActive(false);
  SetSelectMove(false);
}

void PartsOrganizeCharacterIcon::SetSelectMove(bool isSelect) {
  // Ends a movement still under way, so that a quick change of selection does not leave two tweens
  // pulling at the same height.
  Tween::KillMotion(this);
  Tween::MoveY(this, isSelect ? SELECTED_Y : RESTING_Y, 0.3f);
}

void PartsOrganizeCharacterIcon::SetIconColor(Color color) { _cover->SetColor(color); }

// Tap and long press both listen to this touch area, so switching it off holds back new ones of
// either kind.
void PartsOrganizeCharacterIcon::SetTriggerEnable(bool isEnable) { _buttonEvent->SetEnabled(isEnable); }

void PartsOrganizeCharacterIcon::OnTap() {
  // A copy, because the tap may set this icon up anew.
  const Callback<bool(int)> select = _selectCharacter;
  // The frame is set after the callback, which may have hidden the frames of the whole strip, so
  // the answer has the last word.
  _characterSelect->SetActive(select(_index));
}

}  // namespace VL
