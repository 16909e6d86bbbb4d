/*
 * Shows a character's face and a skill level, finding the picture through the character's
 * illust_id in the master table.
 */
#include "arena/live/widgets/PartsSkillFaceIcon.h"

#include <fmt/format.h>

#include "assets/AssetManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/DBManager.h"

namespace VL {
namespace {

const RegisterComponent<PartsSkillFaceIcon> REGISTRATION("PartsSkillFaceIcon");

}  // namespace

Ref<PartsSkillFaceIcon> PartsSkillFaceIcon::Create(Node& parent) {
  return Instantiate<PartsSkillFaceIcon>("PartsSkillFaceIcon", parent);
}

void PartsSkillFaceIcon::Bind(Binder& children) { children(_character, "character")(_lv, "lv"); }

void PartsSkillFaceIcon::Init(int characterID, int skillLv) {
  // Both checks come before anything is set, so face and level change together or not at all, and
  // a new level never appears beside an old face.
  if (characterID == 0) return;
  const StructCharacter* character = DBManager::Inst().GetCharacter_ID(characterID);
  if (!character) return;
  _character->SetSprite(AssetManager::LoadCharacterIconFace(character->illust_id, 1));
  _lv->SetText(fmt::format("Lv{}", skillLv));
}

}  // namespace VL
