/*
 * Creates a player's characters, equipment and rune rows in the account and works out the
 * statistics that follow from them. FoldSigns stores the total of a piece's runes on the piece,
 * and FoldBonus stores the bonus for the wearer on the slot. Worn later adds both to the master
 * row's own values, and MaxHp, Power and ArenaPartyPower build on it. Since these totals are
 * stored, a change to runes, to a slot or to a character's level has to be followed by the
 * matching fold.
 */
#include "sandbox/server/Records.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/DictionaryExtension.h"
#include "master/ExStructs.h"
#include "master/MasterData.h"
#include "player/records/CharacterRecords.h"

namespace VL::Sandbox {
namespace {

constexpr char CHARACTERS[] = "user_character";
constexpr char SLOTS[] = "user_character_equipment";

// Both Of overloads search this table, so a category and a type each have to appear once. The
// accessory row has null rune names, and AddEquipment tests signTable before it writes rune
// columns.
constexpr EquipmentKind KINDS[] = {
    {EItemCategory::EQUIPMENT_WEAPON, EEquipmentType::WEAPON, "m_equipment_weapon", "user_equipment_weapon",
     "weapon_id", "user_equipment_weapon_sign", "user_weapon_id"},
    {EItemCategory::EQUIPMENT_ARMOR, EEquipmentType::ARMOR, "m_equipment_armor", "user_equipment_armor", "armor_id",
     "user_equipment_armor_sign", "user_armor_id"},
    {EItemCategory::EQUIPMENT_ACCESSORY, EEquipmentType::ACCESSORY, "m_equipment_accessory", "user_equipment_accessory",
     "accessory_id", nullptr, nullptr},
};

/// The ten values of a piece or a slot, with the code by which a rune raises each.
struct Value {
  const char* column;
  ECharacterStatus status;
  // A member pointer lets the folds and WriteValues reach the right field from one table, as in
  // sum.*value.sum.
  int EquipmentStatusParam::* sum;
};

constexpr Value VALUES[] = {
    {"hp", ECharacterStatus::HP, &EquipmentStatusParam::HP},
    {"st", ECharacterStatus::ST, &EquipmentStatusParam::ST},
    {"attack", ECharacterStatus::ATTACK, &EquipmentStatusParam::Attack},
    {"defense", ECharacterStatus::DEFENCE, &EquipmentStatusParam::Defense},
    {"magic_attack", ECharacterStatus::MAGIC_ATTACK, &EquipmentStatusParam::MagicAttack},
    {"magic_defense", ECharacterStatus::MAGIC_DEFENCE, &EquipmentStatusParam::MagicDefense},
    {"fire", ECharacterStatus::FIRE, &EquipmentStatusParam::Fire},
    {"thunder", ECharacterStatus::THUNDER, &EquipmentStatusParam::Thunder},
    {"water", ECharacterStatus::WATER, &EquipmentStatusParam::Water},
    {"earth", ECharacterStatus::EARTH, &EquipmentStatusParam::Earth},
};

// The member pointer serves as the projection of the search, so the same code looks up by category
// or by type. A key outside the table is refused.
template <class Key>
const EquipmentKind& KindWith(Key EquipmentKind::* column, Key key) {
  const auto* found = std::ranges::find(KINDS, key, column);
  if (found == std::end(KINDS)) Refuse("装備の種類が正しくありません。");
  return *found;
}

// Overwrites all ten columns, zeros included, so nothing of an earlier fold remains after a rune
// or bonus is gone.
void WriteValues(Json& record, const EquipmentStatusParam& sum) {
  for (const Value& value : VALUES) record[value.column] = sum.*value.sum;
}

// Refuses on an unknown id, so callers may use the row without a null test.
const StructCharacter& CharacterRow(const Call& call, int characterId) {
  const StructCharacter* row = call.master.Typed().GetCharacter_ID(characterId);
  if (!row) Refuse("キャラクターが見つかりません。");
  return *row;
}

Json& Character(Call& call, int characterId) { return call.account.Get(CHARACTERS, {{"character_id", characterId}}); }

// Adds rows without looking for existing ones, so it must run only for a character who is new to
// the account, as in AddCharacter.
void LearnSkills(Call& call, const StructCharacter& row) {
  const auto learn = [&](const char* table, int skillId) {
    // An id of 0 or below stands for no skill and leaves no row.
    if (skillId > 0) call.account.Add(table, {{"character_id", row.id}, {"skill_id", skillId}, {"lv", 1}});
  };
  // The kind beside each skill id picks the table; a kind other than these two adds nothing. The
  // passive skill has no kind and goes to its own table.
  for (const auto& [kind, skillId] :
       {std::pair(row.skill_type_1, row.skill_effect_1), std::pair(row.skill_type_2, row.skill_effect_2)}) {
    if (kind == ESkillUseful::QUEST) learn("user_character_skill", skillId);
    if (kind == ESkillUseful::GVG) learn("user_character_skill_gvg", skillId);
  }
  learn("user_character_skill_gvg_passive", row.skill_gvg_id);
}

// Holds references into the account and the master data, not copies, so it is meant for use at
// once.
struct WornPiece {
  const Json& piece;
  const Json& row;
};

WornPiece PieceIn(Call& call, const Json& slot) {
  // A slot's category is an EEquipmentType, not an EItemCategory, which decides the overload of Of
  // that is used.
  const auto& kind = EquipmentKind::Of(slot.at("category").get<EEquipmentType>());
  const Json& piece = call.account.Get(kind.table, {{"id", slot.at("user_equipment_id")}});
  return {piece, call.master.Get(kind.masterTable, piece.at(kind.masterIdColumn).get<int>())};
}

// Reads only the slot's own fields and the stored character and piece, so it also works on a slot
// that is not in the table yet, as Equip needs.
void FoldBonus(Call& call, Json& slot) {
  const int characterId = slot.at("character_id");
  const int level = Character(call, characterId).at("lv");
  const int bonusId = SafeLoad<int>(PieceIn(call, slot).row, "equipment_bonus_id");
  EquipmentStatusParam sum;
  // One bonus id can have several rows. Those that yield a status for this character and level are
  // added together, and the others are passed over.
  for (const StructEquipmentBonus* row : call.master.Typed().GetEquipmentBonus_ID(bonusId)) {
    if (const auto bonus = ExStructEquipmentBonus::GetStatus(*row, CharacterRow(call, characterId), level)) {
      sum.Add(*bonus);
    }
  }
  WriteValues(slot, sum);
}

// Rebuilds the sum from the rune rows instead of adjusting the old one, so the rows must be up to
// date before the call.
void FoldSigns(Call& call, const EquipmentKind& kind, Json& piece) {
  EquipmentStatusParam sum;
  for (const Json& sign : SelectRows(call.account.Table(kind.signTable), {{kind.signOwnerColumn, piece.at("id")}})) {
    const Json& rune = call.master.Get("m_item_sign", sign.at("sign_id").get<int>());
    for (const Value& value : VALUES) {
      // The two tests are independent: a rune that names attack twice, with values 5 and 3, adds 8
      // to attack.
      if (rune.at("character_status_1").get<int>() == value.status) sum.*value.sum += rune.at("value_1").get<int>();
      if (rune.at("character_status_2").get<int>() == value.status) sum.*value.sum += rune.at("value_2").get<int>();
    }
  }
  WriteValues(piece, sum);
}

/// The sum of one value over all that a character wears.
int Worn(Call& call, int characterId, const char* column, int carried = 0) {
  // The carried value joins before the lower limit is applied, so a negative total from equipment
  // can eat into it.
  int sum = carried;
  for (const Json& slot : SelectRows(call.account.Table(SLOTS), {{"character_id", characterId}})) {
    const auto [piece, row] = PieceIn(call, slot);
    // Three layers meet here: the wearer's bonus on the slot, the runes on the piece and the base
    // value in the master row.
    sum += SafeLoad<int>(slot, column) + SafeLoad<int>(piece, column) + SafeLoad<int>(row, column);
  }
  return std::max(sum, 0);
}

}  // namespace

const EquipmentKind& EquipmentKind::Of(EItemCategory category) { return KindWith(&EquipmentKind::category, category); }

const EquipmentKind& EquipmentKind::Of(EEquipmentType type) { return KindWith(&EquipmentKind::type, type); }

int DuplicatePoints(const Call& call, int characterId) {
  const StructCharacter& row = CharacterRow(call, characterId);
  const bool isDynamis = row.dynamis_deck_limit_id != 0;
  // The deck matters only at rarities 4 and 5; the rest give 4 points either way.
  switch (row.rarity) {
    case 4: return isDynamis ? 10 : 21;
    case 5: return isDynamis ? 27 : 45;
    default: return 4;
  }
}

Json& AddCharacter(Call& call, int characterId) {
  const StructCharacter& row = CharacterRow(call, characterId);
  // A repeated character keeps level, experience and skills, and only the points grow.
  if (Json* owned = call.account.Find(CHARACTERS, {{"character_id", characterId}})) {
    (*owned)["app"] = owned->at("app").get<int>() + DuplicatePoints(call, characterId);
    return *owned;
  }
  LearnSkills(call, row);
  Json character = {{"character_id", characterId}, {"lv", 1}};
  // The columns start as numbers because later reads such as at("app") throw when the key is
  // absent.
  for (const char* column : {"exp", "rank", "app", "hp", "st", "strength", "toughness", "magic", "mind", "agility",
                             "luck", "is_in_expedition"}) {
    character[column] = 0;
  }
  return call.account.Add(CHARACTERS, std::move(character));
}

int ExperienceFor(const Call& call, int characterId, int level) {
  const auto* growth = call.master.Typed().GetCharacterGrowth_ID(CharacterRow(call, characterId).character_growth_id);
  if (!growth) Refuse("成長データが見つかりません。");
  // The result is taken as the total experience for the given level, which AddExperience compares
  // with the character's own total.
  return ExStructCharacterGrowth::GetNextExp(*growth, level);
}

void AddExperience(Call& call, int characterId, int exp) {
  Json& character = Character(call, characterId);
  const API::user_character before(character);
  const int cap = before.GetMaxLv(&CharacterRow(call, characterId));
  // The gain is limited before it is added, so a huge one cannot overflow the sum. With 950 held,
  // 1000 needed for the cap and 200 gained, 50 are added and the total is 1000.
  const int total = before.exp + std::min(exp, ExperienceFor(call, characterId, cap) - before.exp);
  // Counting starts at the present level, so one call can pass several levels but never lowers it.
  int level = before.lv;
  while (level < cap && total >= ExperienceFor(call, characterId, level + 1)) ++level;
  // Both values must be stored before the folds below, because FoldBonus reads the level from the
  // character's row.
  character["exp"] = total;
  character["lv"] = level;

  // Some bonuses begin at a level.
  for (Json& slot : call.account.Table(SLOTS)) {
    if (Matches(slot, {{"character_id", characterId}})) FoldBonus(call, slot);
  }
}

int MaxHp(Call& call, int characterId) {
  const API::user_character character(Character(call, characterId));
  return character.GetHP(&CharacterRow(call, characterId)) + Worn(call, characterId, "hp");
}

int Power(Call& call, int characterId) {
  constexpr int STATUS_TO_DOUBLE = 40;
  const API::user_character character(Character(call, characterId));
  const StructCharacter* row = &CharacterRow(call, characterId);
  const std::pair<const char*, int> governed[] = {{"attack", character.GetStrength(row)},
                                                  {"defense", character.GetToughness(row)},
                                                  {"magic_attack", character.GetMagic(row)},
                                                  {"magic_defense", character.GetMind(row)}};
  int power = 0;
  for (const auto& [column, status] : governed) {
    // Multiplying before dividing keeps the precision of integers. A worn value of 100 with a
    // status of 20 gives 100 * 60 / 40 = 150, and a status of 40 doubles it.
    power += Worn(call, characterId, column) * (STATUS_TO_DOUBLE + status) / STATUS_TO_DOUBLE;
  }
  return power;
}

int ArenaPartyPower(Call& call, const std::vector<int>& fighters, int leader) {
  const MasterData& master = call.master.Typed();
  const Json leaderSkills =
      SelectRows(call.account.Table("user_character_skill_gvg_passive"), {{"character_id", leader}});
  std::array<float, 4> sums{};
  for (const int id : fighters) {
    const Json* owned = call.account.Find(CHARACTERS, {{"character_id", id}});
    // A fighter without a character row in the account adds nothing to the sums.
    if (!owned) continue;
    const API::user_character character(*owned);
    const StructCharacter* row = &CharacterRow(call, id);
    const std::pair<const char*, int> governed[] = {{"attack", character.GetStrength(row)},
                                                    {"defense", character.GetToughness(row)},
                                                    {"magic_attack", character.GetMagic(row)},
                                                    {"magic_defense", character.GetMind(row)}};
    // Every character also carries the plain weapon of their job, whatever they wear.
    const StructEquipmentWeapon* plain = ExStructCharacter::GetDefaultWeapon(*row, master);
    const EquipmentStatusParam carried = plain ? ExStructEquipmentWeapon::GetStatus(*plain) : EquipmentStatusParam{};
    // This order must match governed, rates and sums, since one index runs through all four.
    const int carriedValues[] = {carried.Attack, carried.Defense, carried.MagicAttack, carried.MagicDefense};
    std::array<float, 4> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
      const auto [column, status] = governed[i];
      const int total = Worn(call, id, column, carriedValues[i]);
      // The factor 0.025 is one fortieth, as in Power: a status of 1 on a total of 33 gives
      // 33.825, cut to 33. The cut comes before the leader's skills, whose fractions are kept.
      values[i] = std::trunc((static_cast<float>(status) * 0.025f + 1) * static_cast<float>(total));
    }
    for (const Json& learnt : leaderSkills) {
      const StructSkillGvgPassive* skill = master.GetSkillGvgPassive_ID(learnt.at("skill_id"));
      // The skill is tested against each fighter, so the same leader can raise some of the party
      // and not others.
      if (!skill || !ExStructCharacter::IsTargetOf(*skill, *row)) continue;
      const StructSkillGvgPassiveLv* level = master.GetSkillGvgPassiveLv_ID_LV(learnt.at("skill_id"), learnt.at("lv"));
      if (!level) continue;
      const int rates[] = {level->skill_rate_1, level->skill_rate_2, level->skill_rate_3, level->skill_rate_4};
      for (std::size_t i = 0; i < values.size(); ++i) {
        // A rate is a percentage on top, and skills multiply one another: two rates of 10 give 1.1
        // * 1.1 = 1.21. A rate below 1 changes nothing.
        if (rates[i] >= 1) values[i] *= static_cast<float>(rates[i]) * 0.01f + 1;
      }
    }
    for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += values[i];
  }
  int power = 0;
  // Each of the four sums loses its fraction separately, after the whole party has been added up.
  for (const float sum : sums) power += static_cast<int>(sum);
  return power;
}

Json& AddEquipment(Call& call, EItemCategory category, int masterId) {
  const auto& kind = EquipmentKind::Of(category);
  const Json& row = call.master.Get(kind.masterTable, masterId);
  Json piece = {{"id", NextId(call.account.Table(kind.table))},
                {kind.masterIdColumn, masterId},
                {"is_locked", 0},
                {"created_at", call.now.ToString()},
                {"updated_at", call.now.ToString()}};
  // Only kinds that take runes get a slot count and the ten stored values, which start from an
  // empty sum.
  if (kind.signTable) {
    piece["slot_num"] = row.at("first_sign_num");
    WriteValues(piece, {});
  }
  return call.account.Add(kind.table, std::move(piece));
}

void Equip(Call& call, int characterId, EEquipmentType type, int slotNo, int pieceId) {
  Json slot = {
      {"character_id", characterId}, {"category", ToInt(type)}, {"slot_no", slotNo}, {"user_equipment_id", pieceId}};
  // Folding comes first, while the new slot is still a local value, so a refusal here happens
  // before any row is removed.
  FoldBonus(call, slot);
  Json& slots = call.account.Table(SLOTS);
  // The category belongs in the filter because ids are numbered within each kind's table, so a
  // weapon and an armour can share an id.
  RemoveRows(slots, {{"category", ToInt(type)}, {"user_equipment_id", pieceId}});
  RemoveRows(slots, {{"character_id", characterId}, {"category", ToInt(type)}, {"slot_no", slotNo}});
  // Must follow both removals, since the new row matches either filter and would be deleted with
  // the old ones.
  call.account.Add(SLOTS, std::move(slot));
}

void SetSign(Call& call, EEquipmentType type, int pieceId, int slotNo, int signId) {
  const auto& kind = EquipmentKind::Of(type);
  Json& piece = call.account.Get(kind.table, {{"id", pieceId}});
  // Slots count from 1 to the piece's slot_num, both included.
  if (slotNo < 1 || slotNo > SafeLoad<int>(piece, "slot_num")) Refuse("この刻印枠は使用できません。");
  // Clearing the slot first makes a replacement leave one rune there, and is all that rune 0
  // needs. The player's stock of runes is not touched.
  RemoveRows(call.account.Table(kind.signTable), {{kind.signOwnerColumn, pieceId}, {"slot_no", slotNo}});
  if (signId != 0) {
    call.account.Add(kind.signTable, {{kind.signOwnerColumn, pieceId}, {"slot_no", slotNo}, {"sign_id", signId}});
  }
  // Comes last so that the sum reflects the rows just removed and added.
  FoldSigns(call, kind, piece);
}

}  // namespace VL::Sandbox
