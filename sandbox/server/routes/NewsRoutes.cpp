/*
 * Serves the information screen and the feeds of the account, and tells whether either holds
 * something new. The list is sent without article texts; opening an article sends its text and
 * notes its id in the account's "read_news", which the read marks and the freshness test both
 * consult. Feeds are rows of the account joined with messages from the master data. One kind of
 * feed is an offer of guild leadership, and answering it removes the feed.
 */
#include <algorithm>

#include "base/Strings.h"
#include "sandbox/server/News.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

bool IsRead(const Call& call, const Json& entry) {
  const Json& read = call.account.Table("read_news");
  return std::find(read.begin(), read.end(), entry.at("id")) != read.end();
}

void Index(Call& call) {
  Json entries = Json::array(), banners = Json::array(), feeds = Json::array();
  // Each entry is taken by value, because fields are added to it that must not end up in the
  // master row.
  for (Json entry : call.master.Rows("news")) {
    // Dated from today, so that the sample never grows old.
    const DateTime day = call.now.Date().AddDays(-entry.at("days_ago").get<int>());
    // The text is blanked here and comes from Read. With "days_ago" 3, an entry listed on 10 May
    // begins on 7 May.
    entry.update({{"begin_at", day.ToString()}, {"is_read", IsRead(call, entry)}, {"text", ""}});
    entries.push_back(std::move(entry));
  }
  for (const Json& banner : call.master.Rows("m_information_banner")) {
    if (!call.IsOpen(banner)) continue;
    banners.push_back({{"image_path", banner.at("image_path")}, {"destination", banner.at("destination")}});
  }
  for (Json feed : call.account.Table("feeds")) {
    feed["message"] = call.master.Get("m_information_feed", feed.at("id").get<int>()).at("message");
    feeds.push_back(std::move(feed));
  }
  call.reply.update({{"information_list", entries}, {"information_banners", banners}, {"feeds", feeds}});
}

void Read(Call& call) {
  const Json& entry = call.master.Get("news", call.request.Int("information_id"));
  // Reading an article again adds no second id.
  if (!IsRead(call, entry)) call.account.Table("read_news").push_back(entry.at("id"));
  call.reply["text"] = entry.at("text");
}

// The offer to lead the guild is the feed whose destination is a number.
void AnswerDelegation(Call& call, bool accepts) {
  Json& feeds = call.account.Table("feeds");
  const auto offer = std::find_if(feeds.begin(), feeds.end(), [&](const Json& feed) {
    const Json& row = call.master.Get("m_information_feed", feed.at("id").get<int>());
    return Strings::TryParseInt(row.at("destination").get<std::string>()).has_value();
  });
  // The offer is erased once answered, so a second answer ends here unless another such feed is
  // waiting.
  if (offer == feeds.end()) Refuse("委任申請は取り消されました。");
  feeds.erase(offer);
  call.account["is_guild_master"] = accepts;
}

const Routes ROUTES = {{"/information/index", Index},
                       {"/information/read", Read},
                       {"/guild_post/accept_master_delegation", [](Call& call) { AnswerDelegation(call, true); }},
                       {"/guild_post/reject_master_delegation", [](Call& call) { AnswerDelegation(call, false); }}};

}  // namespace

// A feed counts as fresh for as long as it exists, whereas news stops counting once its id is in
// "read_news". With no feeds and no news at all the result is false.
bool HasFreshNews(const Call& call) {
  const Json& news = call.master.Rows("news");
  return !call.account.Table("feeds").empty() ||
         !std::all_of(news.begin(), news.end(), [&](const Json& entry) { return IsRead(call, entry); });
}

}  // namespace VL::Sandbox
