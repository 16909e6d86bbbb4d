/*
 * Collects a character's skills as Entries and turns them into rows of a scroll list. Init takes
 * the character's own skills from the master row for a preview, or from the player's data
 * otherwise, and keeps those of the dynamis apart. OfKind and OfRole cut these lists into groups,
 * and AddGroup puts a title over a group that has skills. Describe fetches the text, cost and
 * elements when a row is made. The order of the calls in Init is the order on the page.
 */
#include "character/info/PartsCharacterInfoSkillPage.h"

#include "assets/AssetPaths.h"
#include "base/JP.h"
#include "base/Log.h"
#include "character/info/PartsCharaInfoSkillPageSkillBase.h"
#include "engine/Ui.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

const RegisterComponent<PartsCharacterInfoSkillPage> REGISTRATION("PartsCharacterInfoSkillPage");

using Entry = PartsCharacterInfoSkillPage::Entry;
using Entries = PartsCharacterInfoSkillPage::Entries;
using Skill = PartsCharaInfoSkillPageSkillBase::Skill;
using enum ESkillUseful;

constexpr char Skill_Quest[] = "クエストスキル";
constexpr char Skill_Front[] = "アリーナ 前衛スキル";
constexpr char Skill_Back[] = "アリーナ 後衛スキル";
constexpr char Skill_Passive[] = "アリーナ 付加スキル";
constexpr char Skill_Party[] = "アリーナ パーティスキル";

// A type other than QUEST counts as GVG for the first two skills. The level is not given, so
// Entry's default of 1 holds.
Entries InnateSkills(const StructCharacter& master) {
  Entries skills{{master.skill_type_1 == QUEST ? QUEST : GVG, master.skill_effect_1},
                 {master.skill_type_2 == QUEST ? QUEST : GVG, master.skill_effect_2},
                 {PASSIVE, master.skill_gvg_id}};
  // Slots without a skill must go, since Init takes an empty list to mean that the character has
  // no skills.
  std::erase_if(skills, [](const Entry& skill) { return skill.skillID <= 0; });
  return skills;
}

Entries LearntSkills(int characterId) {
  Entries skills;
  // Generic, so that it accepts the three record lists whatever their type, as long as the records
  // have skill_id and lv.
  const auto add = [&](ESkillUseful useful, const auto& records) {
    for (const auto& record : records) skills.push_back({useful, record->skill_id, record->lv});
  };
  const UserDataManager& player = UserDataManager::Inst();
  add(QUEST, player.GetCharacterSkills(characterId));
  add(GVG, player.GetCharacterSkillGvgs(characterId));
  add(PASSIVE, player.GetCharacterSkillGvgPassives(characterId));
  return skills;
}

Entries DynamisSkills(const API::user_character& character, bool isBasic) {
  const StructDynamis* dynamis = DBManager::Inst().GetDynamis_CharacterID(character.character_id);
  if (!dynamis) return {};

  // A preview uses the levels of a default-built status instead of those computed for the
  // character's level.
  const auto levels = isBasic ? StatusCalclator::DynamisStatus()
                              : StatusCalclator::GetDynamisStatus(character.character_id, character.lv);
  Entries skills{{QUEST, dynamis->dynamis_regular_skill_id, levels.dynamis_quest_regilar_lv, true},
                 {QUEST, dynamis->quest_skill_id, levels.dynamis_quest_skill_lv, true},
                 {GVG, dynamis->gvg_skill_id, levels.dynamis_gvg_skill_lv, true}};
  std::erase_if(skills, [](const Entry& skill) { return skill.skillID == 0; });
  return skills;
}

// Takes the list by value and erases from that copy, so Init can filter the same list again for
// the next group.
Entries OfKind(Entries skills, ESkillUseful useful) {
  std::erase_if(skills, [&](const Entry& skill) { return skill.useful != useful; });
  return skills;
}

// An Entry does not hold the role, so it is read from the skill's master row. A skill without a
// row fits no role and is left out of both arena groups.
Entries OfRole(const Entries& skills, EGvgRole role) {
  Entries arenaSkills = OfKind(skills, GVG);
  std::erase_if(arenaSkills, [&](const Entry& skill) {
    const StructSkillGvg* row = DBManager::Inst().GetSkillGvg_ID(skill.skillID);
    return !row || row->role != role;
  });
  return arenaSkills;
}

// Stands in for a skill without master data: the row still appears, with a blank name and
// description. A passive one shows no cost, the others "ST : 0".
Skill Unknown(std::string_view kind, const Entry& entry) {
  LogError(fmt::format("{} is noData : {}", kind, entry.skillID));
  return {.usePt = entry.useful == PASSIVE ? std::nullopt : std::optional(0)};
}

Skill DescribeQuestSkill(const Entry& entry) {
  const StructSkillQuest* row = DBManager::Inst().GetSkillQuest_skillID(entry.skillID);
  if (!row) return Unknown("questSkill", entry);
  // The cost is the level's; a level that the master data lacks shows the skill without one.
  const StructSkillQuestLv* level = DBManager::Inst().FindSkillQuestLv_skillID_LV(entry.skillID, entry.skillLv);
  if (!level) LogError(fmt::format("questSkillLv is noData : {} Lv{}", entry.skillID, entry.skillLv));
  // An element counts only if its effect type is set. Types 5, 0, 2 with elements 1, 3, 4 give {1,
  // 0, 4}, and the 0 gets no badge.
  return {row->name,
          row->description,
          AssetPaths::GetSkillType(row->icon_id),
          level ? std::optional(level->st) : std::nullopt,
          {row->effect_type_1 != 0 ? row->effect_element_1 : 0, row->effect_type_2 != 0 ? row->effect_element_2 : 0,
           row->effect_type_3 != 0 ? row->effect_element_3 : 0}};
}

Skill DescribeArenaSkill(const Entry& entry) {
  const StructSkillGvg* row = DBManager::Inst().GetSkillGvg_ID(entry.skillID);
  if (!row) return Unknown("GvGSkill", entry);
  // Unlike for a quest skill, a missing level row gives a cost of 0, so the cost text stays
  // visible.
  const StructSkillGvgLv* level = DBManager::Inst().GetSkillGvgLv_ID_LV(entry.skillID, entry.skillLv);
  return {row->name,
          row->description,
          AssetPaths::GetSkillType(row->icon_id),
          level ? level->st : 0,
          {row->element_1, row->element_2}};
}

Skill DescribePassiveSkill(const Entry& entry) {
  const StructSkillGvgPassive* row = DBManager::Inst().GetSkillGvgPassive_ID(entry.skillID);
  if (!row) return Unknown("GvGPassiveSkill", entry);
  // Cost and elements keep their defaults, so the row has neither a cost text nor badges.
  return {row->name, row->description, AssetPaths::GetSkillPassive()};
}

Skill Describe(const Entry& entry) {
  if (entry.useful == QUEST) return DescribeQuestSkill(entry);
  return entry.useful == GVG ? DescribeArenaSkill(entry) : DescribePassiveSkill(entry);
}

}  // namespace

void PartsCharacterInfoSkillPage::Bind(Binder& children) { children(_skillTitleBase, "title")(_list, "list"); }

void PartsCharacterInfoSkillPage::Init(const API::user_character& character, bool isBasic) {
  const StructCharacter& master = *character.GetStruct();
  const StructIllust* illust = DBManager::Inst().GetIllust_ID(master.illust_id);
  // A missing illustration row counts as having no dynamis.
  const bool hasDynamis = illust && illust->dynamis_enable != 0;
  const Entries own = isBasic ? InnateSkills(master) : LearntSkills(character.character_id);
  const Entries dynamis = hasDynamis ? DynamisSkills(character, isBasic) : Entries();

  _list->Content().DestroyChildren();
  AddGroup(Skill_Quest, OfKind(own, QUEST));
  // Added without a title of their own, so that they continue the quest group above.
  AddRows(OfKind(dynamis, QUEST));
  AddGroup(Skill_Front, OfRole(own, EGvgRole::FRONT));
  AddGroup(Skill_Back, OfRole(own, EGvgRole::BACK));
  // The same passive skills go under the party title if the character has a dynamis.
  AddGroup(hasDynamis ? Skill_Party : Skill_Passive, OfKind(own, PASSIVE));
  // Looks at the character's own skills only: the line also appears when the dynamis has some.
  if (own.empty()) AddTitle(JP::NONE);
  AddRows(OfKind(dynamis, GVG));
  _list->ScrollToTop();
}

void PartsCharacterInfoSkillPage::AddGroup(std::string_view title, const Entries& skills) {
  // Keeps a heading from standing over nothing.
  if (skills.empty()) return;
  AddTitle(title);
  AddRows(skills);
}

void PartsCharacterInfoSkillPage::AddTitle(std::string_view title) {
  Node& row = _skillTitleBase->Clone(_list->Content());
  row.GetComponentInChildren<Text>(Hidden::Include)->SetText(title);
  row.SetActive(true);
}

void PartsCharacterInfoSkillPage::AddRows(const Entries& skills) {
  for (const Entry& skill : skills) {
    // Each row gets its level and dynamis flag from the entry, and the rest from Describe.
    Instantiate<PartsCharaInfoSkillPageSkillBase>("PartsCharaInfoSkillPageSkillBase", _list->Content())
        ->Init(Describe(skill), skill.skillLv, skill.isDynamis);
  }
}

}  // namespace VL
