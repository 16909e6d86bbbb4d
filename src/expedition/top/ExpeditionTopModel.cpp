/*
 * Prepares the expedition screen in two steps that must keep their order: first the master tables
 * are loaded, then the server is asked for the current expeditions and parties. Only its reply
 * triggers _onSetData, so the view finds both the master rows and the fresh player data when it
 * draws.
 */
#include "expedition/top/ExpeditionTopModel.h"

#include "expedition/ExpeditionTables.h"
#include "master/DBManager.h"
#include "net/APIManager.h"

namespace VL {

void ExpeditionTopModel::SetData(bool, const ScreenContext& context) {
  // A context that holds no bool, as when the screen is entered without one, opens the main tab.
  const bool* isMain = ContextAs<bool>(context);
  const bool startOnMain = isMain ? *isMain : true;
  DBManager::Inst().Load(EXPEDITION_TABLES, {this, [this, startOnMain] {
                                               isMainStart = startOnMain;
                                               APIManager::Inst().SendExpeditionTopApi().Then(this,
                                                                                              [this](const Json&) {
                                                                                                // The sender's merge
                                                                                                // has replaced the
                                                                                                // expeditions and the
                                                                                                // parties.
                                                                                                _onSetData();
                                                                                              });
                                             }});
}

}  // namespace VL
