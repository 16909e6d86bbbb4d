/*
 * Notes where the organiser was opened from and loads the tables it needs, handing _onSetData to
 * the load.
 */
#include "quest/party/organize/OrganizeQuestModel.h"

#include "character/CharacterTables.h"
#include "master/DBManager.h"

namespace VL {

void OrganizeQuestModel::SetData(bool, const ScreenContext& context) {
  const auto* origin = ContextAs<QuestMenuContext>(context);
  // Assigned in either case, so the origin of an earlier visit doesn't linger.
  _origin = origin ? std::optional(*origin) : std::nullopt;
  std::vector<DBNames> tables = CHARACTER_TABLES;
  tables.insert(tables.end(), {DBNames::m_guardian, DBNames::m_gvg_entry});
  DBManager::Inst().Load(std::move(tables), _onSetData);
}

}  // namespace VL
