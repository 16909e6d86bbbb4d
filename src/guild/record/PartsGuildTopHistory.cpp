/*
 * Fills three fixed slots from the front of a list of battles and hides the slots left over. A tap
 * on a slot creates a new detail popup for its battle, using the presenter and record stored in
 * the slot's click handler.
 */
#include "guild/record/PartsGuildTopHistory.h"

#include "app/screen/BPresenter.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "guild/record/GuildRecordMarks.h"
#include "guild/record/PopupGuildTopRecordInfo.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PartsGuildTopHistory> REGISTRATION("PartsGuildTopHistory");
}  // namespace

void PartsGuildTopHistory::Bind(Binder& children) {
  for (size_t i = 0; i < _historyBase.size(); ++i) {
    // Node names count from 1, so index 0 binds "historyBase1".
    const std::string id = "historyBase" + std::to_string(i + 1);
    HistoryBase& slot = _historyBase[i];
    children(slot.obj, id)(slot.guildName, id + "/guildName")(slot.date, id + "/date");
    children(slot.resultImage, id + "/resultImage")(slot.scoreIcon, id + "/marks/scoreIcon");
  }
}

void PartsGuildTopHistory::Init(BPresenter& presenter, bool isMyGuild,
                                const std::vector<API::GuildBattleRecord>& guildBattleRecords) {
  const Ref<BPresenter> owner = &presenter;
  for (size_t i = 0; i < _historyBase.size(); ++i) {
    HistoryBase& slot = _historyBase[i];
    slot.obj->SetActive(i < guildBattleRecords.size());
    // With fewer records than slots the index would run past the list, so a hidden slot is left
    // unfilled. Records after the third are not shown.
    if (i >= guildBattleRecords.size()) continue;
    const API::GuildBattleRecord& record = guildBattleRecords[i];
    slot.guildName->SetText(record.rival_guild.name);
    slot.date->SetText(record.date.ToString("yyyy/MM/dd HH:mm"));
    slot.resultImage->LoadSprite(GuildRecordMarks::ResultPath(record, record.result));
    // Rounds that were not fought hide their marks, and a negative period does not keep a round
    // from showing its result.
    GuildRecordMarks::ShowRounds(slot.scoreIcon, record, true, false);
    // The record is captured by copy, since the tap can come long after the caller's list is gone.
    slot.obj->SetOnClick(this, [owner, isMyGuild, record] {
      const Ref<PopupGuildTopRecordInfo> detail = PopupGuildTopRecordInfo::Create();
      detail->Init(*owner, isMyGuild, record);
      detail->CallOpenPopup();
    });
  }
}

}  // namespace VL
