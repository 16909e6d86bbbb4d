/*
 * Fills a card with one active skill and gathers the characters who hold it over repeated Init
 * calls. The first successful call writes the texts and sets up the folding, and later ones only
 * add a face. Reset empties the card so that the next Init can set up another skill.
 */
#include "arena/skill/PartsGvgActiveSkill.h"

#include <fmt/format.h>

#include <algorithm>

#include "arena/live/widgets/PartsSkillFaceIcon.h"
#include "assets/AssetPaths.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/layout/Layout.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsGvgActiveSkill> REGISTRATION("PartsGvgActiveSkill");

}  // namespace

Ref<PartsGvgActiveSkill> PartsGvgActiveSkill::Create(Node& parent) {
  return Instantiate<PartsGvgActiveSkill>("PartsGvgActiveSkill", parent);
}

void PartsGvgActiveSkill::Bind(Binder& children) {
  children(_icon, "icon")(_name, "name")(_st, "st")(_openButton, "openButton")(_detailRect, "detail")(_desc, "desc")(
      _members, "members");
}

void PartsGvgActiveSkill::Init(const Events::ActiveSkillJson& json, bool isFix) {
  // Later entries are not compared with the skill on show, so callers must Reset before passing a
  // different one.
  if (!_isInit) {
    const StructSkillGvg* skill = DBManager::Inst().GetSkillGvg_ID(json.skillID);
    const StructSkillGvgLv* level = DBManager::Inst().GetSkillGvgLv_ID_LV(json.skillID, json.skillLv);
    if (!skill || !level) {
      LogError(fmt::format("error skill => {}, {}", json.skillID, json.skillLv));
      // Leaves `_isInit` false and adds no holder, so the next call tries the set-up again.
      return;
    }
    _icon->LoadSprite(AssetPaths::GetSkillType(skill->icon_id));
    _name->SetText(skill->name);
    _st->SetText(fmt::format("ST：{}", level->st));
    _desc->SetText(skill->description);
    // Reset leaves the button alone, so a listener from an earlier set-up has to go before a new
    // one is added.
    _openButton->RemoveAllListeners();
    if (isFix) {
      _openButton->GetNode().SetActive(false);
      _isDetail = true;
      _desc->GetNode().SetHeight(FIXED_DESCRIPTION_HEIGHT);
    } else {
      _openButton->GetNode().SetActive(true);
      _openButton->OnClick(this, &PartsGvgActiveSkill::ToggleDetail);
    }
    // Runs after both branches, since it reads `_isDetail`, and after the texts, since it lays the
    // card out around them.
    UpdateDetail();
    _isInit = true;
  }
  if (std::ranges::find(_characterIDs, json.characterID) != _characterIDs.end()) return;
  // The two lists run in parallel: the level at an index belongs to the character at the same
  // index.
  _characterIDs.push_back(json.characterID);
  _skillLvs.push_back(json.skillLv);
  PartsSkillFaceIcon::Create(*_members)->Init(json.characterID, json.skillLv);
}

void PartsGvgActiveSkill::ToggleDetail() {
  _isDetail = !_isDetail;
  UpdateDetail();
}

void PartsGvgActiveSkill::UpdateDetail() {
  // The card is a column, so it grows and shrinks with the description.
  _detailRect->SetActive(_isDetail);
  _openButton->GetNode().SetRotation(_isDetail ? 180 : 0);
  Layout::Rebuild(GetNode());
}

void PartsGvgActiveSkill::Reset() {
  // Faces and ids are cleared together; with the ids alone gone, the same characters would be
  // added a second time.
  _members->DestroyChildren();
  _isInit = false;
  _characterIDs.clear();
  _skillLvs.clear();
}

}  // namespace VL
