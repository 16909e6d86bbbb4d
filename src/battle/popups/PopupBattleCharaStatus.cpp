#include "battle/popups/PopupBattleCharaStatus.h"

#include "battle/party/StatusEntry.h"
#include "engine/Ui.h"
#include "engine/input/Button.h"
#include "engine/input/ScrollView.h"
#include "engine/text/Text.h"
#include "player/combat/QuestCharacterParam.h"
#include "ui/PartsDescriptionStateChange.h"

namespace VL {
namespace {

const RegisterComponent<PopupBattleCharaStatus> REGISTRATION("PopupBattleCharaStatus");

void AddRow(Node& list, const StatusEntry& entry) {
  const bool hasIcon = entry.kind == StatusEntry::Kind::Ailment;
  Instantiate<PartsDescriptionStateChange>("PartsDescriptionStateChange", list)
      ->Init(hasIcon ? entry.iconPath : "", entry.name, entry.turn, entry.description);
}

}  // namespace

void PopupBattleCharaStatus::Bind(Binder& children) {
  children(_nameText, "nameText")(_list, "list")(_noneText, "noneText");
  children.Get<Button>("closeButton").OnClick(this, [this] {
    _closeAction();
    CallClosePopup();
  });
}

void PopupBattleCharaStatus::Init(std::string_view characterName, const QuestCharacterParam& questCharacterParam,
                                  Action<> closeAction) {
  PopupBaseSpread::Init("STATUS");
  _closeAction = std::move(closeAction);
  _nameText->SetText(characterName);

  Node& rows = _list->Content();
  rows.DestroyChildren();
  for (const QuestBuffParam& buff : questCharacterParam.BUFF_LIST) AddRow(rows, StatusEntry::Of(buff));
  for (const QuestAilment& ailment : questCharacterParam.AILMENT_LIST) AddRow(rows, StatusEntry::Of(ailment));
  _noneText->SetActive(rows.ChildCount() == 0);
  _list->ScrollToTop();
}

}  // namespace VL
