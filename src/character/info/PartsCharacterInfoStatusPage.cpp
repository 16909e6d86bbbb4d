/*
 * Fills a character's status page in one of two modes. A preview (`isBasic`) shows letters for the
 * base values, hides the powers and leaves the equipment slots empty and inert; otherwise the page
 * shows the numbers and the gear that the character wears. Init computes the status once and
 * passes it, with the master row, to the Show methods. These write to nodes wired by Bind or found
 * by name through ValueOf. Each equipment slot is an IconBase, which switches between its empty
 * and filled state by itself.
 */
#include "character/info/PartsCharacterInfoStatusPage.h"

#include "assets/AssetPaths.h"
#include "assets/ResourceContents.h"
#include "base/JP.h"
#include "base/Log.h"
#include "character/ExpCurve.h"
#include "character/info/SignedText.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "master/formulas/CharacterFormulas.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsCharacterInfoStatusPage> REGISTRATION("PartsCharacterInfoStatusPage");

using Status = StatusCalclator::CharacterStatus;

// The level that a preview passes to the exp curve in place of the character's own. The status
// values do not use it.
constexpr int PREVIEW_LEVEL = 80;

// Must stay sorted from high to low, because GetRank returns the first entry that the value
// reaches: 65 misses 80 and 70, meets 60 and gets "A".
constexpr std::pair<int, std::string_view> RANKS[] = {{80, "S"},  {70, "A+"}, {60, "A"},
                                                      {50, "B+"}, {40, "B"},  {20, "C"}};

// The template's cells, with the values that they show.
constexpr std::pair<const char*, int Status::Pow::*> POWERS[] = {{"attack", &Status::Pow::attack},
                                                                 {"defense", &Status::Pow::defense},
                                                                 {"magicAttack", &Status::Pow::magic_attack},
                                                                 {"magicDefense", &Status::Pow::magic_defense}};
// The values that a preview shows as letters.
constexpr std::pair<const char*, int Status::*> BASE_VALUES[] = {
    {"strength", &Status::strength}, {"toughness", &Status::toughness}, {"magic", &Status::magic},
    {"mind", &Status::mind},         {"agility", &Status::agility},     {"luck", &Status::luck}};
constexpr std::pair<const char*, int Status::*> ELEMENTS[] = {
    {"fire", &Status::fire}, {"thunder", &Status::thunder}, {"water", &Status::water}, {"earth", &Status::earth}};

// Grey for none, blue for a bonus, red for a penalty.
Color ElementColor(int value) {
  if (value == 0) return Color::Bytes(128, 128, 128);
  return value > 0 ? Color::Bytes(0, 0, 255) : Color::Bytes(255, 0, 0);
}

// A job is pictured by the icon of its weapon type. ShowSpecies uses it both beside the job's name
// and in the empty weapon slot.
std::string WeaponIconOf(const StructCharacterJob& job) {
  return AssetPaths::GetEquipmentIcon(static_cast<EWeaponType>(job.weapon_type));
}

/// The master id of the piece in a slot, or 0. Without a slot number, of the first piece of that type.
template <class Piece>
int WornPiece(int characterId, EEquipmentType type, int Piece::* masterId, std::optional<int> slotNo = {}) {
  // Takes two lookups: the worn list links a character to the player's own piece, and that piece
  // holds the master id.
  const UserDataManager& player = UserDataManager::Inst();
  for (const auto& worn : player._user_character_equipment) {
    // Without a slot number the slot check is skipped, which is how weapon and armor are found.
    if (worn->character_id != characterId || worn->category != type || (slotNo && worn->slot_no != slotNo)) continue;
    if (const auto piece = player.Find<Piece>({worn->user_equipment_id})) return *piece.*masterId;
    LogError(fmt::format("not found equipmentID : {}", worn->user_equipment_id));
    // A worn entry whose piece is not found ends the search, and the slot then counts as empty.
    break;
  }
  return 0;
}

}  // namespace

std::string_view PartsCharacterInfoStatusPage::GetRank(int param) {
  for (const auto& [least, letter] : RANKS) {
    if (param >= least) return letter;
  }
  // Reached by values below the last entry: 19 gives "D", 20 still gives "C".
  return "D";
}

void PartsCharacterInfoStatusPage::Bind(Binder& children) {
  children(_characterRarity, "rarity")(_speciesIcon, "speciesIcon")(_speciesText, "species");
  children(_jobIcon, "jobIcon")(_jobText, "job");
  children(_nowLvText, "level")(_maxLvText, "maxLevel")(_nextExpText, "nextExp")(_expGauge, "exp/fill");
  children(_formation, "formation")(_formationTexts, "limit")(_totalStatusGroup, "powers")(_element, "elements");

  // A slot is a button with two children under its own path, for example "armorSlot/empty" and
  // "armorSlot/piece".
  const auto bindSlot = [&](IconBase& slot, const std::string& id) {
    children(slot.button, id)(slot.emptyIcon, id + "/empty")(slot.iconImage, id + "/piece");
  };
  bindSlot(_weapon, "weaponSlot");
  bindSlot(_armor, "armorSlot");
  // The node names count from 1 and the array from 0, so entry 0 is "accessorySlot1".
  for (size_t i = 0; i < _accessories.size(); ++i) bindSlot(_accessories[i], fmt::format("accessorySlot{}", i + 1));
}

void PartsCharacterInfoStatusPage::Init(const API::user_character& paramData, bool isBasic,
                                        Action<> openEquipmentAction) {
  const StructCharacter& charDB = *paramData.GetStruct();
  const Status status = StatusCalclator::GetStatus(paramData, !isBasic);
  _characterRarity->LoadSprite(AssetPaths::GetRarityRibbon2(charDB.rarity));
  ShowSpecies(charDB);
  ShowExp(paramData, isBasic);
  ShowFormation(charDB);
  ShowParameters(status, isBasic);
  // The id alone decides here, while ShowFormation also needs the row that it points to.
  _element->SetActive(charDB.dynamis_deck_limit_id != 0);
  ShowElements(status);
  // The empty action is what makes the slots inert in a preview.
  ShowEquipment(charDB, isBasic, isBasic ? Action<>() : openEquipmentAction);
}

void PartsCharacterInfoStatusPage::ShowSpecies(const StructCharacter& charDB) {
  _speciesIcon->LoadSprite(AssetPaths::GetSpeciesClearly(charDB.species));
  _speciesText->SetText(ExStructCharacter::GetSpeciesName(charDB) + " /");
  // Without a job row the template's icons and job text stay as they are.
  if (const StructCharacterJob* job = DBManager::Inst().GetCharacterJob_ID(charDB.character_job_id)) {
    _jobIcon->LoadSprite(WeaponIconOf(*job));
    _jobText->SetText(job->name);
    _weapon.emptyIcon->LoadSprite(WeaponIconOf(*job));
  }
}

void PartsCharacterInfoStatusPage::ShowExp(const API::user_character& userInfo, bool isBasic) {
  const ExpCurve curve(userInfo);
  // A preview replaces only the level; the exp passed is still the character's. Level, remaining
  // exp and gauge are all read from this one result, so they agree with each other.
  const ExpCurve::Progress progress = curve.At(isBasic ? PREVIEW_LEVEL : userInfo.lv, userInfo.exp);
  _nowLvText->SetText(fmt::format("Lv {}", progress.lv));
  _maxLvText->SetText(fmt::format("/{}", curve.MaxLv()));
  _nextExpText->SetText(fmt::format("next : {}", progress.expToNext));
  _expGauge->SetFillAmount(progress.fill);
}

void PartsCharacterInfoStatusPage::ShowFormation(const StructCharacter& charDB) {
  const int limitId = charDB.dynamis_deck_limit_id;
  // An id of 0 means no limit and skips the lookup. An id without a row hides the group as well.
  const StructDynamisDeckLimit* limit = limitId != 0 ? DBManager::Inst().GetDynamisDeckLimit_ID(limitId) : nullptr;
  _formation->SetActive(limit != nullptr);
  if (!limit) return;

  // Unpacks the texts by position, so their order in the template decides which limit each one
  // shows.
  const auto& [regular, skill, passive] = _formationTexts;
  regular->SetText(fmt::format("{}{}", JP::CharacterInfo_RegularLimit, limit->regular_limit));
  skill->SetText(fmt::format("{}{}", JP::CharacterInfo_ActiveSkillLimit, limit->active_skill_limit));
  passive->SetText(fmt::format("{}{}", JP::CharacterInfo_PassiveSkillLimit, limit->passive_skill_limit));
}

void PartsCharacterInfoStatusPage::ShowParameters(const Status& status, bool isBasic) {
  ValueOf("hp").SetText(std::to_string(status.hp));
  ValueOf("st").SetText(std::to_string(status.st));
  _totalStatusGroup->SetActive(!isBasic);
  // Written in both modes, though a preview has just hidden the group.
  for (const auto& [cell, power] : POWERS) ValueOf(cell).SetText(std::to_string(status.disp.*power));
  for (const auto& [cell, value] : BASE_VALUES) {
    // A strength of 65 reads "A" in a preview and "65" otherwise. HP and ST above are numbers in
    // both modes.
    ValueOf(cell).SetText(isBasic ? std::string(GetRank(status.*value)) : std::to_string(status.*value));
  }
}

void PartsCharacterInfoStatusPage::ShowElements(const Status& status) {
  for (const auto& [cell, value] : ELEMENTS) ShowSigned(ValueOf(cell), status.*value, ElementColor(status.*value));
}

void PartsCharacterInfoStatusPage::ShowEquipment(const StructCharacter& charDB, bool isBasic,
                                                 const Action<>& openEquipmentAction) {
  using namespace API;
  using enum EEquipmentType;
  // Passes the type, the id member and an optional slot number on to WornPiece, which deduces the
  // kind of piece from the member pointer. In a preview it gives 0, which IconBase::Init shows as
  // an empty slot.
  const auto worn = [&](auto... slot) { return isBasic ? 0 : WornPiece(charDB.id, slot...); };
  const auto* limit = DBManager::Inst().GetCharacterEquipmentLimit_ID(charDB.character_equipment_limit_id);

  _weapon.Init(EItemCategory::EQUIPMENT_WEAPON, worn(WEAPON, &user_equipment_weapon::weapon_id), openEquipmentAction);
  _armor.Init(EItemCategory::EQUIPMENT_ARMOR, worn(ARMOR, &user_equipment_armor::armor_id), openEquipmentAction);
  // Without a limit row, the armor slot and the accessory slots are hidden. The weapon slot does
  // not depend on the limit.
  _armor.button->SetActive(limit && limit->armor_num > 0);
  // Counts from 1 because it is compared both with the worn entry's slot_no and with
  // accessory_num: a limit of 2 shows slots 1 and 2 and hides those after them.
  for (int slotNo = 1; const IconBase& slot : _accessories) {
    slot.Init(EItemCategory::EQUIPMENT_ACCESSORY, worn(ACCESSORY, &user_equipment_accessory::accessory_id, slotNo),
              openEquipmentAction);
    slot.button->SetActive(limit && slotNo <= limit->accessory_num);
    ++slotNo;
  }
}

// Searches by name on each call, so "hp" finds the text at "hp/value" under this page.
Text& PartsCharacterInfoStatusPage::ValueOf(std::string_view cell) {
  return Binder(*this).Get<Text>(fmt::format("{}/value", cell));
}

// Const because it changes the nodes that the slot refers to, not the references themselves.
void PartsCharacterInfoStatusPage::IconBase::Init(EItemCategory itemCategory, int resourceID,
                                                  const Action<>& openEquipmentAction) const {
  // An empty action converts to false, so such a button does not react to taps.
  button->SetInteractable(bool(openEquipmentAction));
  button->SetOnClick(openEquipmentAction);
  // Exactly one of the two icons shows, and an id of 0 or less means empty.
  iconImage->SetActive(resourceID > 0);
  emptyIcon->SetActive(resourceID <= 0);
  // Puts the plain frame back, as an earlier Init may have left a rarity background on this
  // button.
  if (resourceID <= 0) return button->MainTex()->LoadSprite("Textures/common/equipment_frame");

  // Looks up by master id, so the category has to match the kind of piece that the id came from.
  const auto piece = ResourceContents::GetContentData(itemCategory, resourceID);
  iconImage->LoadSprite(piece.spritePath);
  button->MainTex()->LoadSprite(AssetPaths::GetRarityItemBG(piece.rarity, true));
}

}  // namespace VL
