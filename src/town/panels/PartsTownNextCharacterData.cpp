/*
 * Fills a card with one character's portrait, species, job and status values from the master data,
 * and fades it in and out. Init lets a visible card fade out first; Fill then writes the new
 * values and calls SetFadeActive to bring it back. The fades share the alpha of `_obj`, so Init
 * and SetFadeActive both kill a running one before they start.
 */
#include "town/panels/PartsTownNextCharacterData.h"

#include <fmt/format.h>

#include "assets/AssetManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "master/DBManager.h"
#include "master/formulas/CharacterFormulas.h"

namespace VL {
namespace {

const RegisterComponent<PartsTownNextCharacterData> REGISTRATION("PartsTownNextCharacterData");

}  // namespace

void PartsTownNextCharacterData::Bind(Binder& children) {
  children(_obj, "panel")(_charaIcon, "icon")(_charaName, "name")(_speciesIcon, "speciesIcon");
  children(_speciesText, "species")(_jobIcon, "jobIcon")(_jobText, "job")(_hpValueText, "hp");
  children(_strValueText, "strength")(_defValueText, "toughness")(_stValueText, "st");
  children(_magicAttackValueText, "magic")(_magicDefValueText, "mind");
}

void PartsTownNextCharacterData::Init(int characterID, bool isFade) {
  // A fade still under way would end after this one and show, hide or refill the card behind its back.
  Tween::KillFade(_obj);
  // At alpha 0 there is nothing to fade out, so the values are written at once. Otherwise the swap
  // is two fades of 0.2, and the contents change between them, while the card cannot be seen.
  if (isFade && _obj->Alpha() > 0) {
    Tween::Fade(_obj, 0, 0.2f).OnComplete(this, [this, characterID] { Fill(characterID); });
  } else {
    Fill(characterID);
  }
}

void PartsTownNextCharacterData::Fill(int characterID) {
  const DBManager& master = DBManager::Inst();
  const StructCharacter* row = master.GetCharacter_ID(characterID);
  _charaIcon->SetActive(row != nullptr);
  if (row) {
    using namespace ExStructCharacter;
    _charaIcon->SetSprite(AssetManager::LoadCharacterIconBreast(row->illust_id, 1));
    _speciesIcon->LoadSprite(fmt::format("Textures/common/species/species_{}", row->species));
    _speciesText->SetText(GetSpeciesName(*row));
    // The job icon is chosen by the job's weapon type, not by the job's ID.
    if (const StructCharacterJob* job = master.GetCharacterJob_ID(row->character_job_id)) {
      _jobIcon->LoadSprite(fmt::format("Textures/common/equipment/weapon_{}", job->weapon_type));
      _jobText->SetText(job->name);
    }
    _hpValueText->SetText(std::to_string(GetHP(*row, 1)));
    _strValueText->SetText(std::to_string(GetStrength(*row, 1)));
    _defValueText->SetText(std::to_string(GetToughness(*row, 1)));
    _stValueText->SetText(std::to_string(GetST(*row, 1)));
    _magicAttackValueText->SetText(std::to_string(GetMagic(*row, 1)));
    _magicDefValueText->SetText(std::to_string(GetMind(*row, 1)));
    // The name comes from the illustration's row, so it needs a second lookup through `illust_id`.
    if (const StructIllust* illust = master.GetIllust_ID(row->illust_id)) _charaName->SetText(illust->full_name);
  }
  SetFadeActive(true);
}

// Hiding switches the node off in the callback, since doing it at once would cut the fade short.
// The kill comes before SetActive(true): if it runs the callback of an unfinished hide, the node
// goes off first and is then switched on again.
void PartsTownNextCharacterData::SetFadeActive(bool isActive, float duration) {
  Tween::KillFade(_obj);
  if (isActive) GetNode().SetActive(true);
  Tween::Fade(_obj, isActive ? 1 : 0, duration).OnKill(this, [this, isActive] {
    if (!isActive) GetNode().SetActive(false);
  });
}

}  // namespace VL
