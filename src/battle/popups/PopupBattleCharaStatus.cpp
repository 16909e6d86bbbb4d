/*
 * Lists the statuses of one combatant by converting its records to entries and handing them to
 * ShowList.
 */
#include "battle/popups/PopupBattleCharaStatus.h"

#include "engine/Ui.h"
#include "player/combat/QuestCharacterParam.h"

namespace VL {
namespace {
const RegisterComponent<PopupBattleCharaStatus> REGISTRATION("PopupBattleCharaStatus");
}

void PopupBattleCharaStatus::Init(std::string_view characterName, const QuestCharacterParam& questCharacterParam,
                                  Action<> closeAction) {
  std::vector<StatusEntry> entries;
  // Groups buffs before ailments, unlike StatusEntry::AllOf, which follows the order of the status
  // headers.
  for (const QuestBuffParam& buff : questCharacterParam.BUFF_LIST) entries.push_back(StatusEntry::Of(buff));
  for (const QuestAilment& ailment : questCharacterParam.AILMENT_LIST) entries.push_back(StatusEntry::Of(ailment));
  ShowList(characterName, entries, std::move(closeAction));
}

}  // namespace VL
