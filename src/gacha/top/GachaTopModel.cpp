#include "gacha/top/GachaTopModel.h"

#include "app/screen/MVPManager.h"
#include "character/CharacterTables.h"
#include "gacha/GachaParam.h"
#include "master/DBManager.h"
#include "net/APIManager.h"

namespace VL {
namespace {

// The result screen loads none of its own, so these serve it too.
const std::vector<DBNames> TABLES = WithCharacterTables({
    DBNames::m_expedition,
    DBNames::m_expedition_square_pattern,
    DBNames::m_expedition_square,
    DBNames::m_expedition_square_info,
    DBNames::m_expedition_start_point,
    DBNames::m_scenario_character_join_talk,
});

}  // namespace

void GachaTopModel::SetData(bool, const ScreenContext&) {
  DBManager::Inst().Load(
      TABLES, {this, [this] { APIManager::Inst().SendGachaTopApi().Then(this, &GachaTopModel::OnGachaTop); }});
}

void GachaTopModel::OnGachaTop(const Json& reply) {
  _eventGachaTop = API::EventGachaTop(reply);
  if (_eventGachaTop.character_ids) {
    // The server puts the undecided draw's gacha first, so that a redraw goes to it.
    const API::EventGachaTop::Tabs& tab = _eventGachaTop.tabs.at(0);
    const API::EventGachaTop::Gachas& gacha = tab.gachas.at(0);
    GachaParam::Inst().SetGachaParam(gacha.id, gacha.gacha_category, gacha.gacha_type, gacha.price,
                                     gacha.execution_count, gacha.rest_execution_count, tab.tab_id);
    GachaParam::Inst().SetCharacters(*_eventGachaTop.character_ids);
    MVPManager::Inst().ChangeView(EUINames::UIGachaResult, *_eventGachaTop.character_ids);
  }
  _onSetData();
}

}  // namespace VL
