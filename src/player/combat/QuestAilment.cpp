/*
 * Makes ailments from their master row, which supplies the strength and the usual duration.
 * `Restored` builds on `Inflicted` and then corrects the duration.
 */
#include "player/combat/QuestAilment.h"

#include "master/DBManager.h"
#include "player/RequiredRow.h"
#include "player/combat/QuestCharacterParam.h"

namespace VL {
namespace {

const StructSkillQuestStatusAilment& AilmentRow(int id) {
  return RequiredRow(DBManager::Inst().GetSkillQuestStatusAilment_ID(id), "m_skill_quest_status_ailment", id);
}

}  // namespace

QuestAilment QuestAilment::Inflicted(int uid, int side, int type, int id) {
  const auto& row = AilmentRow(id);
  return {.HEADER = {uid, Header::AILMENT},
          .SIDE = side,
          .TYPE = type,
          .ID = id,
          .VALUE = row.effect_value,
          .TURN = row.turn};
}

QuestAilment QuestAilment::Restored(int uid, int id, int turn) {
  // The row's own element serves as the type, since the caller passes only the id.
  QuestAilment ailment = Inflicted(uid, static_cast<int>(QuestCharacterParam::Side::Enemy), AilmentRow(id).element, id);
  // Replaces the row's full duration with the turns that were left.
  ailment.TURN = turn;
  return ailment;
}

}  // namespace VL
