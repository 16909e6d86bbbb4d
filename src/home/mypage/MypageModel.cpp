/*
 * Takes the home reply into the model once the master tables are loaded. Until then the callback
 * holds the reply, and the previous data stays in place. A visit without a reply takes the same
 * path but keeps the stored data. `_onSetData` comes last, when tables and data are both ready for
 * the view.
 */
#include "home/mypage/MypageModel.h"

#include <algorithm>

#include "app/screen/MVPManager.h"
#include "boot/FoxManager.h"
#include "master/CommonTables.h"
#include "master/DBManager.h"
#include "net/PurchasePipeline.h"
#include "player/PushNotification.h"
#include "player/UserDataManager.h"

namespace VL {
namespace {

// For the screen itself, and for the popups that open from it.
std::vector<DBNames> HomeTables() {
  using enum DBNames;
  // clang-format off
  return WithCommonTables({
      m_title_pic, m_billing_apple, m_billing_google, m_gvg_entry, m_quest_chapter, m_quest_date, m_guild_phrase,
      m_achievement, m_achievement_reward, m_login_bonus_detail, m_login_bonus, m_scenario_character_flavor,
      m_scenario_character_chat_talk, m_scenario_login_talk, m_scenario_main, m_scenario_main_talk,
      m_scenario_character_quest, m_scenario_character_quest_talk, m_scenario_limited, m_scenario_limited_talk,
      m_scenario_colabo, m_scenario_colabo_talk, m_scenario_event, m_scenario_event_talk,
      m_scenario_request_quest, m_scenario_request_quest_talk, m_scenario_character_expedition,
      m_scenario_character_expedition_talk, m_scenario_request_expedition, m_scenario_request_expedition_talk,
      m_scenario_guest, m_stamp, m_quest_top_img, m_information_feed, m_exp_pot});
  // clang-format on
}

}  // namespace

void MypageModel::SetData(bool, const ScreenContext& param) {
  std::optional<API::EventHomeIndex> reply;
  if (const Json* json = ContextAs<Json>(param)) reply.emplace(*json);
  // Drops a wait left from an earlier visit, so that only the newest goes on to request the
  // tables.
  _load.Stop();
  // The reply is captured by value, because the callback runs after SetData has returned.
  const auto onLoaded = [this, reply] {
    // On every visit, because the first one may have ended in an error. It starts only once.
    PurchasePipeline::Inst().PurchaserActivate();
    if (reply) TakeReply(*reply);
    ReportFirstVisits();
    _onSetData();
  };
  _load = StartTask(LoadTables({this, onLoaded}));
}

Task MypageModel::LoadTables(Action<> then) {
  // A busy store would drop the request, and the screen would stay empty.
  co_await While([] { return DBManager::Inst().IsBusy(); });
  DBManager::Inst().Load(HomeTables(), then);
}

void MypageModel::TakeReply(API::EventHomeIndex reply) {
  eventHomeIndex = std::move(reply);
  // The lowest number comes first, and banners of equal priority keep the order of the reply.
  std::ranges::stable_sort(eventHomeIndex.banner_pickup, {}, &HomeBanner::priority);
  std::ranges::stable_sort(eventHomeIndex.m_banner_extra, {}, &HomeBanner::priority);
  // Appended rather than assigned: one bonus still waiting from a hidden visit and one in this
  // reply make two to present.
  std::ranges::copy(eventHomeIndex.login_bonuses, std::back_inserter(loginBonuses));
  UserDataManager::Inst().InitStamp();

  const std::vector<std::int64_t>& entries = eventHomeIndex.guild_battle_entries;
  PushNotification::Inst().ScheduleLocalNotificationGvG(entries);
  // IsInMatchedBattle reads `eventHomeIndex`, so the new reply must already be stored here.
  MVPManager::Inst().SetGvGEntries(IsInMatchedBattle(), {entries.begin(), entries.end()},
                                   eventHomeIndex.battle_begin_at, eventHomeIndex.battle_end_at);
}

void MypageModel::ReportFirstVisits() {
  // The flag is cleared as it is read. Otherwise a later visit without a reply, which shows the
  // same data again, would report the first visit twice.
  if (std::exchange(eventHomeIndex.is_first, false)) {
    _isTransfer = true;
    FoxManager::CallFirstMypage();
  }
  if (std::exchange(eventHomeIndex.is_first_gvg, false)) FoxManager::CallFirstGvG();
}

}  // namespace VL
