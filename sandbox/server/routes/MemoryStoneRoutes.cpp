// The guild's memory stone box: members put pieces of their memory stones in, and take those of others.

#include <algorithm>
#include <vector>

#include "base/Strings.h"
#include "sandbox/server/GuildWorld.h"
#include "sandbox/server/MemoryStoneBox.h"
#include "sandbox/server/Rewards.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

using MemoryStoneBox::MOST_A_DAY;

constexpr int LONGEST_COMMENT = 30;

// Returns a reference into the box. Take and Cancel copy the entry, because they remove it from
// the box and still need its fields.
Json& EntryOf(Call& call) {
  Json* entry = FindRow(MemoryStoneBox::Box(call)["entries"], {{"id", call.request.Int("id")}});
  if (!entry) Refuse("このカケラはもうありません。");
  return *entry;
}

void Index(Call& call) {
  // Clears out expired pieces first, so that the list below does not offer them.
  MemoryStoneBox::Expire(call);
  Json& box = MemoryStoneBox::Box(call);
  // Oldest first, as the client adds a piece put in at the end; the first to expire lead.
  std::vector<const Json*> entries;
  // Collects pointers so that only this view is sorted; the order stored in the box stays as it
  // is.
  for (const Json& entry : box["entries"]) entries.push_back(&entry);
  std::ranges::stable_sort(
      entries, {}, [](const Json* entry) { return DateTime::Parse(entry->at("created_at").get<std::string>()); });
  Json list = Json::array();
  for (const Json* entry : entries) list.push_back(MemoryStoneBox::Shown(call, *entry));
  // Tells the player once of each of their pieces that another member has taken.
  Json received = Json::array();
  for (Json& handOver : box["history"]) {
    // In the history "user_id" is the member who gave the piece, and the one who took it is
    // "user_id_take". This picks the player's own pieces that have not been reported yet.
    if (handOver.at("user_id") != call.account.Id() || handOver.value("seen", false)) continue;
    handOver["seen"] = true;
    received.push_back(MemoryStoneBox::Shown(call, handOver));
  }
  const Json& counts = MemoryStoneBox::Counts(call);
  call.reply["list"] = list;
  call.reply["received_list"] = received;
  call.reply["user_memory_stone"] = call.account.Table("user_memory_stone");
  call.reply["give"] = counts.at("give");
  call.reply["max_give"] = MOST_A_DAY;
  call.reply["take"] = counts.at("take");
  call.reply["max_take"] = MOST_A_DAY;
}

std::string CheckedComment(const Call& call) {
  const std::string& text = call.request.Text("comment");
  // Line breaks are refused along with angle brackets, and the length is measured in UTF-16 units.
  if (Strings::Utf16Length(text) > LONGEST_COMMENT || text.find_first_of("<>\n") != std::string::npos) {
    Refuse("使用できない文字が含まれているか、長すぎます。");
  }
  return text;
}

void Give(Call& call) {
  const int chapterID = call.request.Int("id");
  const std::string comment = CheckedComment(call);
  const Json* stone = call.master.Find("m_quest_memory_stone", {{"quest_chapter_id", chapterID}});
  // The chapter must have a memory stone whose pieces are enabled for exchange.
  if (!stone || SafeLoad<int>(*stone, "fragment_enable") == 0) Refuse("このメモリーストーンのカケラは渡せません。");
  Json& counts = MemoryStoneBox::Counts(call);
  // The counters are named from the box's side: "take" is what it took in from the player, "give"
  // what it handed out to them. Putting a piece in therefore raises "take".
  if (counts.at("take").get<int>() >= MOST_A_DAY) Refuse("本日はこれ以上カケラを入れられません。");
  Json* held = call.account.Find("user_memory_stone", {{"quest_chapter_id", chapterID}});
  // Pieces that can be put in are counted in "amount_fragment_give", and those received from
  // others in "amount_fragment_take". Taking a piece from the box does not add to what can be put
  // in.
  if (!held || SafeLoad<int>(*held, "amount_fragment_give") < 1) Refuse("渡せるカケラがありません。");
  AddTo(*held, "amount_fragment_give", -1);
  (*held)["updated_at"] = call.now.ToString();
  AddTo(counts, "take", 1);
  Json& entries = MemoryStoneBox::Box(call)["entries"];
  // NextId runs before the new row is added, so it sees only the entries already there.
  entries.push_back({{"id", NextId(entries)},
                     {"user_id", call.account.Id()},
                     {"quest_chapter_id", chapterID},
                     {"comment", comment},
                     {"expire_at", call.now.AddHours(24).ToString()},
                     {"created_at", call.now.ToString()}});
  call.reply["list"] = MemoryStoneBox::Shown(call, entries.back());
}

void Take(Call& call) {
  // Comes before the lookup, so that a piece past its time is refused as gone.
  MemoryStoneBox::Expire(call);
  // A copy, since the row is removed from the box below and its fields are still needed for the
  // history.
  const Json entry = EntryOf(call);
  if (entry.at("user_id") == call.account.Id()) Refuse("自分のカケラは受け取れません。");
  Json& counts = MemoryStoneBox::Counts(call);
  // A player can take only as many pieces as they have put in. With 3 put in and 2 taken, one more
  // is allowed; then 3 against 3 is refused. As "take" stops at MOST_A_DAY, this also limits
  // "give".
  if (counts.at("give").get<int>() >= counts.at("take").get<int>()) {
    Refuse("カケラを入れた数までしか受け取れません。");
  }
  AddTo(counts, "give", 1);
  Json& stone = call.account.FindOrAdd("user_memory_stone", {{"quest_chapter_id", entry.at("quest_chapter_id")}});
  // emplace() writes only where the key is missing: a new row starts at 0, and an existing one
  // keeps its counts. The same holds for "created_at" below, while "updated_at" is set each time.
  for (const char* column : {"amount", "amount_fragment_give"}) stone.emplace(column, 0);
  stone.emplace("created_at", call.now.ToString());
  stone["updated_at"] = call.now.ToString();
  AddTo(stone, "amount_fragment_take", 1);
  Json& box = MemoryStoneBox::Box(call);
  RemoveRows(box["entries"], {{"id", entry.at("id")}});
  Json& history = box["history"];
  // The history numbers its rows by itself, so the id differs from the one the piece had in the
  // box.
  history.push_back({{"id", NextId(history)},
                     {"user_id", entry.at("user_id")},
                     {"quest_chapter_id", entry.at("quest_chapter_id")},
                     {"comment", entry.at("comment")},
                     {"user_id_take", call.account.Id()},
                     {"updated_at", call.now.ToString()}});
}

void Cancel(Call& call) {
  const Json entry = EntryOf(call);
  if (entry.at("user_id") != call.account.Id()) Refuse("自分のカケラだけを取り消せます。");
  // The row is expected to exist, because Give took the piece from it. The count it lowered goes
  // up by one again.
  Json& stone = call.account.Get("user_memory_stone", {{"quest_chapter_id", entry.at("quest_chapter_id")}});
  AddTo(stone, "amount_fragment_give", 1);
  stone["updated_at"] = call.now.ToString();
  RemoveRows(MemoryStoneBox::Box(call)["entries"], {{"id", entry.at("id")}});
}

void History(Call& call) {
  const Json& history = MemoryStoneBox::Box(call)["history"];
  Json list = Json::array();
  // New rows are added at the end, so walking backwards sends the latest first.
  for (auto handOver = history.rbegin(); handOver != history.rend(); ++handOver) {
    list.push_back(MemoryStoneBox::Shown(call, *handOver));
  }
  call.reply["list"] = list;
}

const Routes ROUTES = {{"/guild_memory_stone_box/index", Index},
                       {"/guild_memory_stone_box/give", Give},
                       {"/guild_memory_stone_box/take", Take},
                       {"/guild_memory_stone_box/cancel", Cancel},
                       {"/guild_memory_stone_box/history", History}};

}  // namespace
}  // namespace VL::Sandbox
