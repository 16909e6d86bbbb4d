/*
 * Draws one cell from two sources: the effect's master record gives the icon and price, and the
 * player's store gives the state. `Init` fixes the cell's place and must come before `SetInfo`,
 * which looks the state up by that place. `SetInfo` can run again for another character and ends
 * in `SetSelect`, which picks the colours from the state.
 */
#include "character/ability/PartsAbilityPanelSlot.h"

#include "base/IEnumerableExtention.h"
#include "character/ability/AbilityNames.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "master/formulas/AbilityPanelFormulas.h"
#include "master/records/CharacterRecords.h"
#include "player/UserDataManager.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PartsAbilityPanelSlot> REGISTRATION("PartsAbilityPanelSlot");
}  // namespace

Ref<PartsAbilityPanelSlot> PartsAbilityPanelSlot::Create(Node& parent) {
  return Instantiate<PartsAbilityPanelSlot>("PartsAbilityPanelSlot", parent);
}

void PartsAbilityPanelSlot::Bind(Binder& children) {
  children(_background, ".")(_lit, "lit")(_icon, "icon")(_cost, "cost");
  children(_darkCover, "cover")(_lock, "lock")(_selectFrame, "chosen");
}

void PartsAbilityPanelSlot::Init(SpritePtr bg, int x, int y, Action<PartsAbilityPanelSlot&> callback) {
  GetNode().SetName(fmt::format("cell{}_{}", x, y));
  _background->SetSprite(std::move(bg));
  _cell = {x, y};
  GetNode().GetComponent<EffectButton>()->SetOnClick(this, [this, callback] { callback(*this); });
}

void PartsAbilityPanelSlot::SetInfo(const StructCharacter& character, int abilityPanelID,
                                    const StructAbilityPanelEffect& effect, bool isLock) {
  const auto stored = UserDataManager::Inst().GetAbilityPanel(abilityPanelID, _cell.x, _cell.y);
  // No stored record means `INVALID`, which is drawn with the dark cover.
  _status = stored ? stored->status : Status::INVALID;
  _cell.effect = &effect;

  const std::string icon =
      ExStructAbilityPanelEffect::GetCharaStatusIcon(effect, character.skill_type_1, character.skill_type_2);
  _icon->SetActive(!icon.empty());
  if (!icon.empty()) _icon->LoadSprite(icon);

  // The brackets say that the skill's level comes on top.
  const bool isSkill = ContainsTarget(AbilityNames::SKILLS, static_cast<ECharacterStatus>(effect.character_status));
  _cost->SetText(isSkill ? fmt::format("[{}]", effect.need_point) : std::to_string(effect.need_point));
  _cost->SetActive(_status != Status::OPENED);
  _lit->SetActive(_status == Status::OPENED);
  _darkCover->SetActive(_status == Status::INVALID);
  // A stored lock always shows its icon; an `INVALID` cell shows it only if the caller says that
  // the place has a lock.
  _lock->SetActive(_status == Status::LOCK || (_status == Status::INVALID && isLock));
  // Comes last because the colours depend on `_status`; it also clears the frame left by an
  // earlier pick.
  SetSelect(false);
}

void PartsAbilityPanelSlot::SetSelect(bool isSelect) {
  using namespace ColorUtils;
  _selectFrame->SetActive(isSelect);
  // Selecting an opened cell changes only its frame. Its cost is hidden, so that colour is passed
  // through as it is.
  if (_status == Status::OPENED) {
    Paint(Color::WHITE, AbilityPanelNavy, _cost->GetColor(), Color::WHITE);
  } else if (isSelect) {
    // The cost keeps the ink of the unselected cell and only gets another outline.
    Paint(AbilityPanelSelect, Color::WHITE, _cost->GetColor(), AbilityPanelSelect);
  } else if ((_cell.x + _cell.y) % 2 != 0) {
    // Cells alternate like a chessboard: (1, 1) adds up to 2 and is ivory, (2, 1) adds up to 3 and
    // is gray.
    Paint(Color::WHITE, AbilityPanelGray, AbilityPanelGray, Color::WHITE);
  } else {
    Paint(Color::WHITE, AbilityPanelIvory, AbilityPanelIvoryText, AbilityPanelIvory);
  }
}

void PartsAbilityPanelSlot::Paint(Color background, Color icon, Color cost, Color outline) {
  _background->SetColor(background);
  _icon->SetColor(icon);
  _cost->SetColor(cost);
  _cost->SetOutlineColor(outline);
}

}  // namespace VL
