/*
 * Fills one member's card from the calculated status, the learnt skills and the master tables.
 * Init writes both pages at once, and SwitchDataView afterwards only changes which of the two is
 * active, so turning a page reads no data again. All skill rows share Skill::Show, which also
 * draws the rows without a skill.
 */
#include "quest/party/departure/PartsCharaDetail.h"

#include "assets/AssetManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "player/UserDataManager.h"
#include "quest/party/QuestParties.h"

namespace VL {
namespace {
const RegisterComponent<PartsCharaDetail> REGISTRATION("PartsCharaDetail");
}

void PartsCharaDetail::Bind(Binder& children) {
  children(_chara, "face")(_characterData, "statusPage")(_skillData, "skillPage")(_name, "characterName")(_lvValue,
                                                                                                          "lv");
  children(_hpValue, "hp/value")(_strValue, "attack/value")(_defValue, "defense/value");
  children(_magicStrValue, "magicAttack/value")(_magicDefValue, "magicDefense/value");
  // The skill rows have the same three children under their own prefixes, such as skill1/name and
  // skill1/level.
  const auto bindSkill = [&](Skill& skill, const std::string& row) {
    children(skill.name, row + "/name")(skill.levelBase, row + "/levelBase")(skill.levelText, row + "/level");
  };
  bindSkill(_skills[0], "skill1");
  bindSkill(_skills[1], "skill2");
  bindSkill(_dynamisSkill, "dynamisSkill");
}

void PartsCharaDetail::Init(const StructCharacter& character) {
  const StatusCalclator::CharacterStatus status = StatusCalclator::GetStatus(character.id, true);
  // Illustration id 0 gets no sprite, and no load is tried for it.
  _chara->SetSprite(character.illust_id != 0 ? AssetManager::LoadCharacterIconFace(character.illust_id, 1) : nullptr);
  _name->SetText(QuestParties::CharacterName(character));
  _lvValue->SetText(std::to_string(status.lv));
  _hpValue->SetText(std::to_string(status.hp));
  _strValue->SetText(std::to_string(status.disp.attack));
  _defValue->SetText(std::to_string(status.disp.defense));
  _magicStrValue->SetText(std::to_string(status.disp.magic_attack));
  _magicDefValue->SetText(std::to_string(status.disp.magic_defense));
  SetSkill(character.id, status.lv);
  SwitchDataView(true);
}

void PartsCharaDetail::SetSkill(int characterID, int level) {
  const auto learnt = UserDataManager::Inst().GetCharacterSkills(characterID);
  for (size_t i = 0; i < _skills.size(); ++i) {
    // Rows beyond the learnt skills are drawn empty, and learnt skills beyond the second are left
    // out.
    i < learnt.size() ? _skills[i].Show(learnt[i]->skill_id, learnt[i]->lv) : _skills[i].Show(0, 0);
  }
  const StructDynamis* dynamis = DBManager::Inst().GetDynamis_CharacterID(characterID);
  if (!dynamis) return _dynamisSkill.Show(0, 0);
  // This level is derived from the character's level, not read from a learnt skill.
  _dynamisSkill.Show(dynamis->quest_skill_id,
                     StatusCalclator::GetDynamisStatus(characterID, level).dynamis_quest_skill_lv);
}

void PartsCharaDetail::Skill::Show(int skillID, int level) const {
  const StructSkillQuest* skill = DBManager::Inst().GetSkillQuest_skillID(skillID);
  name->SetText(skill ? std::string_view(skill->name) : "---");
  levelBase->SetActive(skill != nullptr);
  levelText->SetText(fmt::format("Lv{}", level));
}

void PartsCharaDetail::SwitchDataView(bool isReset) {
  // Without a reset the skill page's state is inverted; a reset gives the status page whatever was
  // shown. One flag drives both nodes, so exactly one page is active afterwards.
  const bool showsSkills = !isReset && !_skillData->IsActive();
  _characterData->SetActive(!showsSkills);
  _skillData->SetActive(showsSkills);
}

}  // namespace VL
