#include "gacha/result/GachaResultModel.h"

#include "gacha/GachaParam.h"
#include "player/UserDataManager.h"

namespace VL {

void GachaResultModel::SetData(bool, const ScreenContext& param) {
  const Json* reply = ContextAs<Json>(param);
  _eventGachaResult = API::EventGachaResult(reply ? *reply : Json::object());
  _eventGachaResult.gacha_type = COMPLETED;
  GachaParam& gacha = GachaParam::Inst();
  if (gacha._character_ids) {
    _eventGachaResult.SetCharacters(*gacha._character_ids);
    gacha.Reset();
    _eventGachaResult.rest_execution_count = gacha._rest;
    _eventGachaResult.gacha_type = SELECT;
  } else if (!reply || !reply->contains("user_status")) {
    // The server keeps this draw undecided until the player takes it.
    _eventGachaResult.gacha_type = SELECT;
  }
  // A completed draw's characters and status are in the store already: the client merges every reply.
  _onSetData();
}

}  // namespace VL
