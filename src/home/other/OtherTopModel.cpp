#include "home/other/OtherTopModel.h"

#include "master/DBManager.h"

namespace VL {

void OtherTopModel::SetData(bool, const ScreenContext& param) {
  const auto* given = ContextAs<OtherTopContext>(param);
  _isOther = !given || given->isMenu;
  _userID = given ? given->user_id : 0;
  // A busy store would refuse the load, and leave the player without the support menu.
  if (DBManager::Inst().IsBusy()) return _onSetData();
  DBManager::Inst().Load({DBNames::m_character}, _onSetData);
}

}  // namespace VL
