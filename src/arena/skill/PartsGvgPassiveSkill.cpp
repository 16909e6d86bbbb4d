/*
 * Fills a card with one passive skill, or hides it when the master data is missing. Each
 * successful Init writes the texts, the holder's visibility and the colours again, so one card can
 * serve one skill after another without a reset.
 */
#include "arena/skill/PartsGvgPassiveSkill.h"

#include <fmt/format.h>

#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"

namespace VL {
namespace {

const RegisterComponent<PartsGvgPassiveSkill> REGISTRATION("PartsGvgPassiveSkill");

}  // namespace

Ref<PartsGvgPassiveSkill> PartsGvgPassiveSkill::Create(Node& parent) {
  return Instantiate<PartsGvgPassiveSkill>("PartsGvgPassiveSkill", parent);
}

void PartsGvgPassiveSkill::Bind(Binder& children) {
  children(_icon, "icon")(_name, "name")(_lvBG, "lvBG")(_lv, "lv")(_detailBG, "detailBG")(_desc, "desc")(
      _holder, "holder")(_character, "character");
}

void PartsGvgPassiveSkill::Init(const Events::ActiveSkillJson& json, bool isLeader) {
  const StructSkillGvgPassive* skill = DBManager::Inst().GetSkillGvgPassive_ID(json.skillID);
  // The level row is only checked for existence; the level on the card comes from the entry.
  if (!skill || !DBManager::Inst().GetSkillGvgPassiveLv_ID_LV(json.skillID, json.skillLv)) {
    LogError(fmt::format("error skill => {}, {}", json.skillID, json.skillLv));
    GetNode().SetActive(false);
    return;
  }
  // Brings back a card that an earlier failed Init has hidden.
  GetNode().SetActive(true);
  _icon->LoadSprite(AssetPaths::GetSkillPassive());
  _name->SetText(skill->name);
  _lv->SetText(fmt::format("Lv{}", json.skillLv));
  _desc->SetText(skill->description);

  _holder->SetActive(!isLeader);
  if (!isLeader) {
    const StructCharacter* character = DBManager::Inst().GetCharacter_ID(json.characterID);
    // A character without a master row clears the face, so that the previous holder's does not
    // stay on a reused card.
    _character->SetSprite(character ? AssetManager::LoadCharacterIconFace(character->illust_id, 1) : nullptr);
  }
  const Color color = isLeader ? DynamisColor : RegulerColor;
  // The tint is set for both cases, since a reused card may still carry the other colour.
  for (Image* part : {_icon.Get(), _lvBG.Get(), _detailBG.Get()}) part->SetColor(color);
}

}  // namespace VL
