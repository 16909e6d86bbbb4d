/*
 * Fills a popup with one past battle: two guild panels, the overall result, up to three rounds and
 * the score icons. Init relies on the widgets that Bind has tied to named nodes, and hands parts
 * of the record to the two GuildData panels and to LogInfoBase, which hide what the record has no
 * data for. It also keeps a copy of the record, because OpenActionLog runs on a later tap, when
 * the caller's reference may be gone; that method asks the server for the log and opens a second
 * popup on the reply.
 */
#include "guild/record/PopupGuildTopRecordInfo.h"

#include <fmt/format.h>

#include "app/screen/MVPManager.h"
#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "base/Log.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "guild/record/GuildRecordMarks.h"
#include "guild/record/PopupGuildTopBattleLog.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupGuildTopRecordInfo> REGISTRATION("PopupGuildTopRecordInfo");

void BindGuild(Binder& children, const std::string& id, PopupGuildTopRecordInfo::GuildData& guild) {
  children(guild.leaderCharacter, id + "/leaderCharacter")(guild.rankIcon, id + "/rankIcon");
  children(guild.battleType, id + "/battleType")(guild.titleIcon, id + "/titleIcon");
  children(guild.guildNameText, id + "/guildNameText")(guild.guildLvText, id + "/guildLvText");
  // A panel's layout may lack this button, so GuildData::Init tests the reference before using it.
  children.Optional(guild.jumpGuildButton, id + "/jumpGuildButton");
}

}  // namespace

void PopupGuildTopRecordInfo::Bind(Binder& children) {
  BindGuild(children, "ownGuildData", _ownGuildData);
  BindGuild(children, "rivalGuildData", _rivalGuildData);
  children(_resultImage, "resultImage")(_battleLogButton, "battleLogButton");
  for (size_t i = 0; i < _logInfoBase.roundInfo.size(); ++i) {
    // Node names count from 1 while the array counts from 0: roundInfo[0] binds to round1 and
    // roundInfo[2] to round3.
    const std::string id = "round" + std::to_string(i + 1);
    LogInfoBase::RoundInfo& round = _logInfoBase.roundInfo[i];
    children(round.obj, id)(round.resultImage, id + "/resultImage")(round.battleTime, id + "/battleTime");
    children(round.myGuildGuardianIcon, id + "/myGuildGuardianIcon");
    children(round.rivalGuildGuardianIcon, id + "/rivalGuildGuardianIcon");
  }
  children(_logInfoBase.scoreIcon, "marks/scoreIcon");
  children.Get<EffectButton>("backButton").SetOnClick(this, [this] { CloseAndDestroy(); });
}

void PopupGuildTopRecordInfo::GuildData::Init(const API::GuildBattleRecord::Guild& guildData) const {
  const StructCharacter* leader = DBManager::Inst().GetCharacter_ID(guildData.leader_character_id);
  // A leader id without a row gives null; the portrait is then hidden and illust_id is not read.
  leaderCharacter->SetActive(leader != nullptr);
  if (leader) leaderCharacter->SetSprite(AssetManager::LoadCharacterIconBreast(leader->illust_id, 1));
  const auto rank = static_cast<EGuildRank>(guildData.rank);
  rankIcon->LoadSprite(AssetPaths::GetGuildRankIconPath(rank));
  // A rank outside the known ones has no ribbon.
  const std::string ribbon = AssetPaths::GetTypeRibbonPath(rank);
  // A path that ends in a slash has a folder but no file name, so the ribbon is hidden and nothing
  // is loaded for it.
  battleType->SetActive(!ribbon.ends_with('/'));
  if (battleType->IsActive()) battleType->LoadSprite(ribbon);
  guildNameText->SetText(guildData.name);
  guildLvText->SetText(fmt::format("Lv{}", guildData.lv));
  // Only ids from 1 up have a title: 7 loads Textures/gvg_preparation/title_7, while 0 hides the
  // icon and builds no path.
  titleIcon->SetActive(guildData.title_id >= 1);
  if (guildData.title_id >= 1)
    titleIcon->LoadSprite(fmt::format("Textures/gvg_preparation/title_{}", guildData.title_id));
  if (jumpGuildButton) {
    jumpGuildButton->SetActive(guildData.id != 0);
    // The id is copied for the lambda, since guildData is a reference that may no longer be valid
    // when the button is tapped.
    const int id = guildData.id;
    jumpGuildButton->SetOnClick(jumpGuildButton, [id] { MVPManager::Inst().CallGuild(id, false); });
  }
}

void PopupGuildTopRecordInfo::LogInfoBase::Init(const API::GuildBattleRecord& recordData) const {
  for (size_t i = 0; i < roundInfo.size(); ++i) {
    const RoundInfo& round = roundInfo[i];
    // The size test must come first, as it keeps the index within details. With two details of
    // periods 0 and -1, round 1 is shown and rounds 2 and 3 are hidden.
    const bool shown = i < recordData.details.size() && recordData.details[i].period >= 0;
    round.obj->SetActive(shown);
    if (!shown) continue;
    const API::GuildBattleRecord::Detail& detail = recordData.details[i];
    round.battleTime->SetText(GuildRecordMarks::RoundTime(detail.period));
    for (const auto& [icon, guardianID] : {std::pair(round.myGuildGuardianIcon, detail.guardian_id_a),
                                           {round.rivalGuildGuardianIcon, detail.guardian_id_b}}) {
      // Id 0 means no guardian and skips the lookup; an id without a row ends the same way, with
      // the icon hidden.
      const StructGuardian* guardian = guardianID != 0 ? DBManager::Inst().GetGuardian_ID(guardianID) : nullptr;
      icon->SetActive(guardian != nullptr);
      if (guardian) icon->LoadSprite(AssetPaths::GetGuardianIcon(guardian->illust_id));
    }
    round.resultImage->LoadSprite(GuildRecordMarks::ResultPath(recordData, detail.result));
  }
  GuildRecordMarks::ShowRounds(scoreIcon, recordData, false, true);
}

void PopupGuildTopRecordInfo::Init(BPresenter&, bool isMyGuild, const API::GuildBattleRecord& record) {
  PopupBaseFullScreen::Init();
  _record = record;
  _ownGuildData.Init(record.guild);
  _rivalGuildData.Init(record.rival_guild);
  _logInfoBase.Init(record);
  _resultImage->LoadSprite(GuildRecordMarks::ResultPath(record, record.result, true));
  // The flag governs only this button; the rest of the popup looks the same for either guild's
  // record.
  _battleLogButton->SetActive(isMyGuild);
  _battleLogButton->SetOnClick(this, &PopupGuildTopRecordInfo::OpenActionLog);
}

void PopupGuildTopRecordInfo::OpenActionLog() {
  // Both ids are taken before the request goes out, so the reply is paired with the battle that
  // was asked about even if Init has stored another record meanwhile.
  const int matchID = _record.match_id;
  const int guildID = _record.guild.id;
  APIManager::Inst()
      .SendGuildBattleActionLogApi(matchID, 1, 1)
      .Then(this,
            [matchID, guildID](const Json& reply) {
              const Ref<PopupGuildTopBattleLog> popup = PopupGuildTopBattleLog::Create();
              popup->Init();
              popup->CallOpenPopup(matchID, guildID, API::guild_battle_action_log(reply));
            })
      .OnFailure(this, [](const std::string& failure) { LogError("PopupGuildTopRecordInfo", failure); });
}

}  // namespace VL
