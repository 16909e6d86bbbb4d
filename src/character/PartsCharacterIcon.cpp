/*
 * Fills a character's card from the player's record and the matching master row. Init stores the
 * tap action and calls UpdateView, which can be called again alone to show another character and
 * keep that action. UpdateView sets the two data pointers first, since the methods that choose
 * pictures, caption and favourite mark read them. The caption follows the sort type, and the
 * character's name takes its place when the type has none.
 */
#include "character/PartsCharacterIcon.h"

#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"
#include "ui/StringUtils.h"

namespace VL {
namespace {

const RegisterComponent<PartsCharacterIcon> REGISTRATION("PartsCharacterIcon");

using SortType = PartsCharacterIcon::SortType;

// Used by ShowPictures when a character's own face does not load.
constexpr int STAND_IN_ILLUST = 101;

/// What stands before a value: a word or a picture. Neither, for a key that is no number worth showing.
struct Caption {
  std::string text = {};
  std::string iconPath = {};
};

// Level, HP and ST are captioned with words, the other listed types with pictures. Attack, defence
// and their magic counterparts take the "_1" variant of the status icon, while agility and luck
// take the plain path. An empty result tells SetGeneralValue to show the name instead.
Caption CaptionOf(SortType type) {
  using enum ECharacterStatus;
  const auto power = [](ECharacterStatus status) { return AssetPaths::GetStatusIconPath(status) + "_1"; };
  switch (type) {
    case SortType::LV: return {.text = "Lv"};
    case SortType::HP: return {.text = StringUtils::GetStatusName(HP)};
    case SortType::ST: return {.text = StringUtils::GetStatusName(ST)};
    case SortType::ATK: return {.iconPath = power(ATTACK)};
    case SortType::DEF: return {.iconPath = power(DEFENCE)};
    case SortType::MAG: return {.iconPath = power(MAGIC_ATTACK)};
    case SortType::MIND: return {.iconPath = power(MAGIC_DEFENCE)};
    case SortType::AGI: return {.iconPath = AssetPaths::GetStatusIconPath(AGILITY)};
    case SortType::LUCK: return {.iconPath = AssetPaths::GetStatusIconPath(LUCK)};
    default: return {};
  }
}

void ShowUnlessEmpty(Text& label, std::string_view text) {
  label.SetActive(!text.empty());
  label.SetText(text);
}

}  // namespace

Ref<PartsCharacterIcon> PartsCharacterIcon::Create(Node& parent) {
  return Instantiate<PartsCharacterIcon>("PartsCharacterIcon", parent);
}

void PartsCharacterIcon::Bind(Binder& children) {
  children(_ground, "ground")(_charaImage, "face")(_rareBase, "rarity")(_speciesIcon, "species");
  children(_generalText, "caption")(_generalIcon, "captionIcon")(_generalValue, "value")(_characterName, "name");
  children(_fillter, "away")(_selectBase, "favorite")(_characterType, "type");
  children(_isNew, "new")(_app, "points")(_appText, "points/label");
  // The action is looked up at the moment of the tap, so Bind can run before Init has set it, and
  // a later Init replaces it without a new registration.
  children.Get<EffectButton>(".").OnClick(this, [this] { _onClickAction(); });
}

void PartsCharacterIcon::Init(CharacterPtr characterData, Mode mode, Action<> onClickAction, SortType sortType) {
  _onClickAction = std::move(onClickAction);
  UpdateView(std::move(characterData), mode, sortType);
}

void PartsCharacterIcon::UpdateView(CharacterPtr characterData, Mode mode, SortType sortType) {
  _characterData = std::move(characterData);
  _charDB = _characterData->GetStruct();
  // Without a master row the update ends here, and the pictures, caption and marks stay as they
  // were.
  if (!_charDB) return LogError(fmt::format("not found Character:{}", _characterData->character_id));

  const bool isDrawn = mode == Mode::Gacha;
  // Clears the marks left by an earlier draw. A caller that wants them must therefore call
  // SetGachaInfo after Init or UpdateView, not before.
  SetGachaInfo(false, 0);
  SetActiveFavCharaIcon(mode == Mode::Favorite);
  _characterType->SetActive(isDrawn);
  if (isDrawn) _characterType->LoadSprite(AssetPaths::GetCharacterTypeIcon(_charDB->dynamis_deck_limit_id));
  // A drawn card passes NONE, which has no caption, so it shows the character's name whatever sort
  // type was given.
  SetGeneralValue(isDrawn ? SortType::NONE : sortType);
  ShowPictures();

  // The cover and the greyed species icon are both set on each update, so a reused card loses them
  // when its new character is not away.
  const bool isAway = _characterData->is_in_expedition == 1;
  _fillter->SetActive(isAway);
  _speciesIcon->SetColor(isAway ? Color::GRAY : Color::WHITE);
}

// Compares character ids, not records. Asking for the mark before any character is set just hides
// it.
void PartsCharacterIcon::SetActiveFavCharaIcon(bool isActive) {
  SetFavCharaIcon(isActive && _characterData &&
                  _characterData->character_id == UserDataManager::Inst()._user_status->favorite_character_id);
}

void PartsCharacterIcon::SetFavCharaIcon(bool isFavorite) { _selectBase->SetActive(isFavorite); }

// Points below 1 hide their mark: 0 shows nothing, while 3 shows "+3".
void PartsCharacterIcon::SetGachaInfo(bool isNew, int app) {
  _isNew->SetActive(isNew);
  _app->SetActive(app >= 1);
  _appText->SetText(fmt::format("+{}", app));
}

// Needs an UpdateView that found the master row, as do Job and the rarity check; _charDB is null
// until then.
int PartsCharacterIcon::Species() const { return _charDB->species; }

int PartsCharacterIcon::Job() const { return _charDB->character_job_id; }

bool PartsCharacterIcon::IsConditionMatches_Rarity(int rarity) const { return _charDB->rarity == rarity; }

void PartsCharacterIcon::ShowPictures() {
  _charaImage->SetSprite(AssetManager::LoadCharacterIconFace(_charDB->illust_id, 1));
  // A missing face is logged with its illust id, then replaced so the card is not left without
  // one.
  if (!_charaImage->GetSprite()) {
    LogError(fmt::format("illust_id : {}", _charDB->illust_id));
    _charaImage->SetSprite(AssetManager::LoadCharacterIconFace(STAND_IN_ILLUST, 1));
  }
  _ground->LoadSprite(AssetPaths::GetRarityBG(_charDB->rarity));
  _speciesIcon->LoadSprite(AssetPaths::GetSpeciesBlur(_charDB->species));
  _rareBase->LoadSprite(AssetPaths::GetRarityRibbon2(_charDB->rarity));
}

void PartsCharacterIcon::SetGeneralValue(SortType sortType) {
  const auto [text, iconPath] = CaptionOf(sortType);
  if (text.empty() && iconPath.empty()) {
    const StructIllust* illust = DBManager::Inst().GetIllust_ID(_charDB->illust_id);
    // If the illust row is missing too, the name is empty and SetGeneral hides its label.
    return SetGeneral("", "", "", illust ? std::string_view(illust->name) : "");
  }
  // The result of KeyOf is dereferenced, so a type that gets a caption in CaptionOf must have a
  // value there as well.
  SetGeneral(text, iconPath, std::to_string(*PopupSortCharacterListParam::KeyOf(*_characterData, sortType)), "");
}

// Sets all four parts on each call, hiding the empty ones, so that nothing from the previous sort
// type remains. For a level of 50, "Lv" and "50" show while the icon and name are hidden.
void PartsCharacterIcon::SetGeneral(std::string_view generalStr, std::string_view generalIconPath,
                                    std::string_view generalValue, std::string_view charaName) {
  ShowUnlessEmpty(*_generalText, generalStr);
  ShowUnlessEmpty(*_generalValue, generalValue);
  ShowUnlessEmpty(*_characterName, charaName);
  _generalIcon->SetActive(!generalIconPath.empty());
  // An empty path is never loaded; the hidden icon simply keeps its last sprite.
  if (!generalIconPath.empty()) _generalIcon->LoadSprite(generalIconPath);
}

}  // namespace VL
