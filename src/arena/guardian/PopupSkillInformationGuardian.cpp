/*
 * Shows one guardian's name, picture and skills from the master data. Bind finds the skill panels
 * by numbered names, and Init pairs them by position with the skill ids of the guardian's row.
 * SetSkill then decides for each panel whether it is shown at all.
 */
#include "arena/guardian/PopupSkillInformationGuardian.h"

#include <fmt/format.h>

#include "assets/AssetPaths.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupSkillInformationGuardian> REGISTRATION("PopupSkillInformationGuardian");

}  // namespace

Ref<PopupSkillInformationGuardian> PopupSkillInformationGuardian::Create() {
  return Popup::Create<PopupSkillInformationGuardian>();
}

void PopupSkillInformationGuardian::Bind(Binder& children) {
  children(_nameText, "nameText")(_guardian, "guardian")(_closeButton, "closeButton");
  // The names count from 1 and the array from 0: `_skills[0]` is bound to `skill1`, and its icon
  // to `skill1/skill_icon`.
  for (int i = 0; i < std::ssize(_skills); ++i) {
    const std::string id = fmt::format("skill{}", i + 1);
    children(_skills[i].obj, id)(_skills[i].skill_icon, id + "/skill_icon")(_skills[i].skill_name, id + "/skill_name")(
        _skills[i].skill_desc, id + "/skill_desc");
  }
}

void PopupSkillInformationGuardian::Init(std::string_view titleName, const Events::GuardianListJson& json) {
  PopupBaseSpread::Init(titleName, WINDOW_TYPE::NORMAL);
  const StructGuardian* guardian = DBManager::Inst().GetGuardian_ID(json.guardian_id);
  if (guardian) {
    _nameText->SetText(guardian->name);
    _guardian->LoadSprite(AssetPaths::GetGuardian(guardian->illust_id));
  }
  _closeButton->SetOnClick(this, [this] { CallClosePopup(); });
  // Without a master row all the ids are 0, which SetSkill treats as no skill. The loop runs over
  // the panels, so there must be an id for each of them.
  const int ids[] = {guardian ? guardian->skill_id_1 : 0, guardian ? guardian->skill_id_2 : 0,
                     guardian ? guardian->skill_id_3 : 0};
  for (int i = 0; i < std::ssize(_skills); ++i) SetSkill(_skills[i], ids[i]);
}

void PopupSkillInformationGuardian::SetSkill(Skill& part, int skillID) {
  // Emptied first, so that both early returns leave the panel hidden.
  part.obj->SetActive(false);
  part.skill_name->SetText("-");
  part.skill_desc->SetText("");
  if (skillID == 0) return;
  const StructSkillGvg* skill = DBManager::Inst().GetSkillGvg_ID(skillID);
  if (!skill) {
    Log(fmt::format("skillID is notFound : {}", skillID));
    return;
  }
  part.obj->SetActive(true);
  part.skill_icon->LoadSprite(AssetPaths::GetSkillType(skill->type));
  part.skill_name->SetText(skill->name);
  part.skill_desc->SetText(skill->description);
}

}  // namespace VL
