/*
 * Loads the expedition tables and only then stores the id from the screen context and signals that
 * the data is set, so listeners can query those tables. Without an id in the context, MAP_ID
 * becomes 0.
 */
#include "expedition/map/ExpeditionMapModel.h"

#include "expedition/ExpeditionTables.h"
#include "master/DBManager.h"

namespace VL {

void ExpeditionMapModel::SetData(bool, const ScreenContext& context) {
  const int* id = ContextAs<int>(context);
  const int mapID = id ? *id : 0;
  DBManager::Inst().Load(EXPEDITION_TABLES, {this, [this, mapID] {
                                               MAP_ID = mapID;
                                               _onSetData();
                                             }});
}

}  // namespace VL
