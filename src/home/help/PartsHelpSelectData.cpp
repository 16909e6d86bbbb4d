/*
 * Shows one help category as a title button that folds and unfolds a group of page buttons, cloned
 * from a single template.
 */
#include "home/help/PartsHelpSelectData.h"

#include "engine/Ui.h"
#include "home/help/HelpModel.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsHelpSelectData> REGISTRATION("PartsHelpSelectData");

constexpr float OPEN_ICON_SCALE = 1.5f;

}  // namespace

void PartsHelpSelectData::Bind(Binder& children) {
  children(_helpTitleButton, "helpTitleButton")(_openIcon, "openIcon");
  children(_detailButton, "detailButton")(_detailButtons, "detailButtons");
  _helpTitleButton->OnClick(this, [this] { SetOpen(!_detailButtons->IsActive()); });
}

void PartsHelpSelectData::Init(const HelpCategory& category, Action<const HelpPage&> subButtonCB) {
  _helpTitleButton->SetLabel(category.name);
  _detailButtons->DestroyChildren();
  for (const HelpPage& page : category.pages) {
    const Ref<EffectButton> button = Clone(*_detailButton, *_detailButtons);
    button->SetActive(true);
    button->SetLabel(page.title);
    // The page is captured by value, so the button does not depend on the category outliving Init.
    button->SetOnClick(this, [subButtonCB, page] { subButtonCB(page); });
  }
  SetOpen(false);
}

void PartsHelpSelectData::SetOpen(bool isOpen) {
  // The negative height turns the icon upside down while folded. Whether `_detailButtons` is
  // active is the only record of the state.
  _openIcon->SetScale({OPEN_ICON_SCALE, isOpen ? OPEN_ICON_SCALE : -OPEN_ICON_SCALE});
  _detailButtons->SetActive(isOpen);
}

}  // namespace VL
