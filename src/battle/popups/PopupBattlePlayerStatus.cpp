/*
 * Fills the status list with copies of one sample entry, using only the number of ids passed in.
 */
#include "battle/popups/PopupBattlePlayerStatus.h"

#include "engine/Ui.h"

namespace VL {
namespace {
const RegisterComponent<PopupBattlePlayerStatus> REGISTRATION("PopupBattlePlayerStatus");
}

void PopupBattlePlayerStatus::Init(std::string_view characterName, const std::vector<int>& statesID) {
  const StatusEntry sample{.name = "状態名", .description = "状態の説明(20文字)", .turn = 5};
  ShowList(characterName, std::vector(statesID.size(), sample));
}

}  // namespace VL
