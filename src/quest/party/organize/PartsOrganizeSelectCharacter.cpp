/*
 * Draws one cell of the scrolling character list and reports taps on it with the user's character.
 * Cells are pooled, so Init gives a cell a new character and clears the marks of the last one. The
 * marks share one overlay image and build on each other: setting the frame or the remove text
 * first resets the overlay, so the last of these calls wins. Two static helpers find cells in the
 * pool by character or visit them all.
 */
#include "quest/party/organize/PartsOrganizeSelectCharacter.h"

#include "assets/AssetManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "quest/party/QuestParties.h"
#include "quest/party/organize/OrganizeQuestCharacterParam.h"
#include "ui/ColorUtils.h"
#include "ui/scroll/ScrollObjectPool.h"

namespace VL {
namespace {

const RegisterComponent<PartsOrganizeSelectCharacter> REGISTRATION("PartsOrganizeSelectCharacter");

constexpr float OVERLAY_ALPHA = 0.5f;

}  // namespace

void PartsOrganizeSelectCharacter::Bind(Binder& children) {
  PartsOrganizeCharacter::Bind(children);
  children(_speciesIcon, "species")(_bgPattern, "pattern")(_characterImage, "bust")(_rarityImage, "rarity");
  children(_characterName, "name")(_selectImage, "selectFrame")(_selectedIcon, "selectedIcon");
  children(_removeImage, "overlay")(_removeText, "removeText")(_valueTitleText, "valueTitle")(_valueText, "value");
}

void PartsOrganizeSelectCharacter::Init(CharacterPtr t_character, Action<const CharacterPtr&> selectCB) {
  // Has to come before the move below, which empties the pointer.
  UpdateView(t_character->character_id);
  _userCharacter = std::move(t_character);
  _selectCB = std::move(selectCB);
  // Also clears the overlay and the remove text and makes the cell tappable again, through
  // SetNotSelectActive.
  SetSelectActive(false);
  SetSelectIconActive(false);
}

void PartsOrganizeSelectCharacter::Init(CharacterPtr t_character, Action<const CharacterPtr&> selectCB,
                                        PopupSortCharacterListParam::SortType sortType) {
  // Read first, because the next call moves the character away.
  const auto [label, value] = OrganizeQuestCharacterParam::GetSortText(sortType, *t_character);
  Init(std::move(t_character), std::move(selectCB));
  SetValue(label, value);
}

PartsOrganizeSelectCharacter* PartsOrganizeSelectCharacter::Shown(const ScrollObjectPool& pool, int characterID) {
  for (const Ref<Node>& node : pool.scrollObjectList()) {
    // A cell out of use keeps the number of its last character and would otherwise match.
    if (!node->IsActive()) continue;
    auto* cell = node->GetComponent<PartsOrganizeSelectCharacter>();
    if (cell && cell->charaId() == characterID) return cell;
  }
  return nullptr;
}

void PartsOrganizeSelectCharacter::ForEach(const ScrollObjectPool& pool,
                                           const std::function<void(PartsOrganizeSelectCharacter&)>& visit) {
  for (const Ref<Node>& node : pool.scrollObjectList()) {
    if (auto* cell = node->GetComponent<PartsOrganizeSelectCharacter>()) visit(*cell);
  }
}

void PartsOrganizeSelectCharacter::UpdateView(int characterID) {
  _characterID = characterID;
  const StructCharacter* character = DBManager::Inst().GetCharacter_ID(characterID);
  // An unknown character leaves the earlier name and pictures, while charaId already gives the new
  // number.
  if (!character) return;
  _characterName->SetText(QuestParties::CharacterName(*character));
  _characterImage->SetSprite(AssetManager::LoadCharacterIconBreast(character->illust_id, 1));
  _bgPattern->LoadSprite(AssetPaths::GetRarityBG(character->rarity));
  _rarityImage->LoadSprite(AssetPaths::GetRarityRibbon2(character->rarity));
  _speciesIcon->LoadSprite(AssetPaths::GetSpeciesClearly(character->species));
}

void PartsOrganizeSelectCharacter::SetValue(std::string_view valueTitle, std::string_view value) {
  _valueTitleText->SetText(valueTitle);
  _valueText->SetText(value);
}

// Even with false this lifts the dark state and its block on taps, so a cell to be disabled needs
// SetNotSelectActive afterwards. The party sign is not touched.
void PartsOrganizeSelectCharacter::SetSelectActive(bool isActive) {
  SetNotSelectActive(false);
  _selectImage->SetActive(isActive);
}

void PartsOrganizeSelectCharacter::SetSelectIconActive(bool isActive) { _selectedIcon->SetActive(isActive); }

void PartsOrganizeSelectCharacter::SetRemoveTextActive(bool isActive) {
  // Must precede the colour: the reset paints the overlay black on its way through SetDark. It
  // also leaves the cell open to the tap that the text announces.
  SetSelectActive(false);
  _removeImage->SetColor(ColorUtils::DarkBlueColor.WithAlpha(OVERLAY_ALPHA));
  _removeImage->SetActive(isActive);
  _removeText->SetActive(isActive);
}

void PartsOrganizeSelectCharacter::SetNotSelectActive(bool isActive) {
  SetDark(isActive);
  _removeText->SetActive(false);
  _isInteractable = !isActive;
}

// Leaves the remove text and the response to taps alone. The overlay is shared, so false also
// hides the blue one of SetRemoveTextActive.
void PartsOrganizeSelectCharacter::SetDark(bool isActive) {
  _removeImage->SetColor(Color::BLACK.WithAlpha(OVERLAY_ALPHA));
  _removeImage->SetActive(isActive);
}

void PartsOrganizeSelectCharacter::OnTap() {
  // Only the tap is held back; the long press is handled in the base class and still opens the
  // details of a darkened cell.
  if (_isInteractable) _selectCB(_userCharacter);
}

}  // namespace VL
