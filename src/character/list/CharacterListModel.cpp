/*
 * Notes whether the screen was opened to pick a favourite, a null context meaning no, then loads
 * the character tables.
 */
#include "character/list/CharacterListModel.h"

#include "character/CharacterTables.h"
#include "master/DBManager.h"

namespace VL {

void CharacterListModel::SetData(bool, const ScreenContext& context) {
  const bool* isFavoritSelect = ContextAs<bool>(context);
  _isFavoritSelect = isFavoritSelect && *isFavoritSelect;
  DBManager::Inst().Load(CHARACTER_TABLES, _onSetData);
}

}  // namespace VL
