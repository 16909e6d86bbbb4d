/*
 * Lists the kinds of cell on a board as "open/total" rows, statuses first and then skills. Init
 * hides the row of a kind that the board lacks and passes the others to ShowRow, which gives them
 * alternating colours through the shared _colorFlag. The flag flips only for rows that show, so
 * hidden ones do not disturb the pattern.
 */
#include "character/ability/PopupAbilityPanelTotal.h"

#include "character/ability/AbilityRow.h"
#include "character/ability/PopupAbilityPanelTotalParam.h"
#include "engine/Ui.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"
#include "ui/StringUtils.h"

namespace VL {
namespace {
const RegisterComponent<PopupAbilityPanelTotal> REGISTRATION("PopupAbilityPanelTotal");
}  // namespace

void PopupAbilityPanelTotal::Bind(Binder& children) {
  children(_statusRows, "status")(_skillRows, "skill");
  children.Get<EffectButton>("closeButton").OnClick(this, [this] { CallClosePopup(); });
}

void PopupAbilityPanelTotal::Init(const StructCharacter& character, const PopupAbilityPanelTotalParam& param) {
  PopupBaseSpread::Init("INFORMATION", WINDOW_TYPE::NORMAL);
  // Makes a repeated Init start with the same colour as the first.
  _colorFlag = false;

  for (size_t i = 0; i < _statusRows.size(); ++i) {
    const ECharacterStatus status = AbilityNames::STATUSES[i];
    // Of gives 0 and 0 for a kind that was not added, so a max of 0 means that the board has no
    // such cell.
    const auto [num, max] = param.Of(status);
    _statusRows[i]->SetActive(max != 0);
    if (max != 0) ShowRow(*_statusRows[i], fmt::format("{} {}/{}", StringUtils::GetStatusName(status), num, max), "");
  }

  const auto names = AbilityNames::GetAbilityName(character);
  for (size_t i = 0; i < _skillRows.size(); ++i) {
    const auto [num, max] = param.Of(AbilityNames::SKILLS[i]);
    _skillRows[i]->SetActive(max != 0 && names[i]);
    if (!_skillRows[i]->IsActive()) continue;
    _skillRows[i]->SetIcon(names[i]->iconPath);
    ShowRow(*_skillRows[i], names[i]->skillType, fmt::format("UP {}/{}", num, max));
  }
}

void PopupAbilityPanelTotal::ShowRow(AbilityRow& row, std::string_view name, std::string_view count) {
  using namespace ColorUtils;
  // Ground and text swap the same two colours, so the text never has the colour of its own ground.
  row.SetGround(_colorFlag ? AbilityPanelIvory : SelectColor);
  row.Show(name, count, _colorFlag ? SelectColor : AbilityPanelIvory);
  _colorFlag = !_colorFlag;
}

}  // namespace VL
