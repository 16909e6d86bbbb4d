/*
 * Loads the character tables and hands `_onSetData` to the load as its callback.
 */
#include "arena/organize/OrganizeGuildModel.h"

#include "character/CharacterTables.h"
#include "master/DBManager.h"

namespace VL {

void OrganizeGuildModel::SetData(bool, const ScreenContext&) { DBManager::Inst().Load(CHARACTER_TABLES, _onSetData); }

}  // namespace VL
