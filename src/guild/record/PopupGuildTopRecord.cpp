/*
 * Lists past battles by filling one template entry for each record and cloning it, and opens a
 * battle's detail on a tap. Because the template is filled before it is copied, a clone already
 * carries its texts and pictures and needs no binding of its own. `_entries` keeps the clones so
 * that the next Init can remove them.
 */
#include "guild/record/PopupGuildTopRecord.h"

#include "app/screen/BPresenter.h"
#include "assets/AssetManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "guild/record/GuildRecordMarks.h"
#include "guild/record/PopupGuildTopRecordInfo.h"
#include "master/DBManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {
const RegisterComponent<PopupGuildTopRecord> REGISTRATION("PopupGuildTopRecord");
}  // namespace

void PopupGuildTopRecord::Bind(Binder& children) {
  children(_logInfo.obj, "logInfo")(_logInfo.charaImage, "logInfo/charaImage")(_logInfo.guildName, "logInfo/guildName");
  children(_logInfo.battleLogDate, "logInfo/battleLogDate")(_logInfo.resultImage, "logInfo/resultImage");
  children(_logInfo.scoreIcon, "logInfo/marks/scoreIcon")(_noData, "noData");
  children.Get<EffectButton>("backButton").SetOnClick(this, [this] { CloseAndDestroy(); });
}

void PopupGuildTopRecord::LogInfo::SetData(const API::GuildBattleRecord& record) const {
  const StructCharacter* leader = DBManager::Inst().GetCharacter_ID(record.rival_guild.leader_character_id);
  // The leader may not be found in the master data. The image is then hidden, as the shared
  // template would otherwise still show the previous record's face.
  charaImage->SetActive(leader != nullptr);
  if (leader) charaImage->SetSprite(AssetManager::LoadCharacterIconFace(leader->illust_id, 1));
  guildName->SetText(record.rival_guild.name);
  battleLogDate->SetText(record.date.ToString("yyyy/MM/dd HH:mm"));
  resultImage->LoadSprite(GuildRecordMarks::ResultPath(record, record.result));
  // Unlike the history slots, marks without a round stay visible but plain, and so do rounds with
  // a negative period.
  GuildRecordMarks::ShowRounds(scoreIcon, record, false, true);
}

void PopupGuildTopRecord::Init(BPresenter& presenter, bool isMyGuild,
                               const std::vector<API::GuildBattleRecord>& guildBattleRecords) {
  PopupBaseFullScreen::Init();
  // The exchange empties `_entries` at the same time, so the names below start from "record1"
  // again.
  for (const Ref<Node>& entry : std::exchange(_entries, {})) {
    if (entry) entry->DestroyNow();
  }
  // Clones are not activated one by one, so the template is shown while it is copied and hidden
  // after the loop.
  _logInfo.obj->SetActive(true);
  const Ref<BPresenter> owner = &presenter;
  for (const API::GuildBattleRecord& record : guildBattleRecords) {
    _logInfo.SetData(record);
    const Ref<EffectButton> entry = Clone(*_logInfo.obj, *_logInfo.obj->GetNode().Parent());
    entry->GetNode().SetName("record" + std::to_string(_entries.size() + 1));
    _entries.push_back(&entry->GetNode());
    // The handler goes on the clone, with its own copy of the record, since the template moves on
    // to the next one.
    entry->SetOnClick(this, [owner, isMyGuild, record] {
      const Ref<PopupGuildTopRecordInfo> detail = PopupGuildTopRecordInfo::Create();
      detail->Init(*owner, isMyGuild, record);
      detail->CallOpenPopup();
    });
  }
  _logInfo.obj->SetActive(false);
  _noData->SetActive(guildBattleRecords.empty());
}

}  // namespace VL
