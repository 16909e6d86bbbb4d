/*
 * Fills a popup with one row for each of a fighter's buffs and ailments, or a note when there are
 * none. The close button runs whichever action the latest ShowList has stored, so Bind can wire it
 * before any list is shown.
 */
#include "battle/popups/StatusListPopup.h"

#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "ui/PartsDescriptionStateChange.h"

namespace VL {

void StatusListPopup::Bind(Binder& children) {
  children(_nameText, "nameText")(_list, "list")(_noneText, "noneText");
  children.Get<Button>("closeButton").OnClick(this, [this] {
    _closeAction();
    CallClosePopup();
  });
}

void StatusListPopup::ShowList(std::string_view characterName, const std::vector<StatusEntry>& entries,
                               Action<> closeAction) {
  PopupBaseSpread::Init("STATUS");
  _closeAction = std::move(closeAction);
  _nameText->SetText(characterName);
  _noneText->SetActive(entries.empty());

  // Without this, the rows of an earlier call would stay in the list beside the new ones.
  _list->Content().DestroyChildren();
  for (const StatusEntry& entry : entries) {
    // Only an ailment passes its icon path on; for any other kind the path is left empty, whatever
    // the entry holds.
    const bool hasIcon = entry.kind == StatusEntry::Kind::Ailment;
    Instantiate<PartsDescriptionStateChange>("PartsDescriptionStateChange", _list->Content())
        ->Init(hasIcon ? entry.iconPath : "", entry.name, entry.turn, entry.description);
  }
  _list->ScrollToTop();
}

}  // namespace VL
