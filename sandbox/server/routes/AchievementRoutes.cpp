/*
 * Lists achievements, pays out their rewards and shows the picture book. Progress is not stored
 * but worked out from the account's tables on each request; what is stored is the list of received
 * ids. StatusOf joins the two, and both the listing and the payout go by it, so they agree on what
 * can be received.
 */
#include "sandbox/server/QuestRecords.h"
#include "sandbox/server/Records.h"
#include "sandbox/server/Rewards.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

// This table holds bare ids, not rows with columns.
constexpr char RECEIVED_IDS[] = "received_achievements";

// The numbers go to the client as "status", so their order must stay as it is.
enum Status { IN_PROGRESS, ACHIEVED, RECEIVED };

/// What an achievement counts is told by the hundreds of its category. Its "target_value" names the quest or character.
enum Measure { CLEARS = 1, QUEST_CLEARS, KILLS, LEVEL, CHARACTERS, ARENA_WINS, WEAPONS, FOLLOWS, TITLES };

int Sum(const Json& table, std::string_view column) {
  int sum = 0;
  for (const Json& row : table) sum += SafeLoad<int>(row, column);
  return sum;
}

int Progress(const Call& call, const Json& achievement) {
  const Account& account = call.account;
  const auto count = [&](const char* table) { return static_cast<int>(account.Table(table).size()); };
  const int target = achievement.at("target_value");
  // Category 203 gives 2, QUEST_CLEARS. A category outside the known hundreds stays at 0 progress.
  switch (achievement.at("category").get<int>() / 100) {
    case CLEARS: return Sum(account.Table("quest_records"), "clear_count");
    case QUEST_CLEARS: return ClearCount(call, target);
    case KILLS: return Sum(account.Table("user_book_enemy"), "kill_count");
    // At most the target's own row is expected here, so the sum is its level, or 0 while the
    // player lacks the character.
    case LEVEL: return Sum(SelectRows(account.Table("user_character"), {{"character_id", target}}), "lv");
    case CHARACTERS: return count("user_character");
    // A plain value of the account rather than a table, and null until something has set it.
    case ARENA_WINS: return account["arena_wins"].is_null() ? 0 : account["arena_wins"].get<int>();
    case WEAPONS: return count("user_equipment_weapon");
    case FOLLOWS: return count("follows");
    case TITLES: return count("title_ids");
    default: return 0;
  }
}

Status StatusOf(const Call& call, const Json& achievement) {
  // Looked up before the progress, so an achievement stays RECEIVED even if its count falls later,
  // as the number of follows may.
  if (std::ranges::count(call.account.Table(RECEIVED_IDS), achievement.at("id")) > 0) return RECEIVED;
  return Progress(call, achievement) >= achievement.at("need_count").get<int>() ? ACHIEVED : IN_PROGRESS;
}

/// The client makes up the received steps of a chain from a later one.
bool IsImplied(const Call& call, const Json& achievement) {
  // With steps 1 to 3 of a category all received, 1 and 2 are left out and 3 is listed, as it has
  // no successor. Achievements of the CHARACTER tab are listed in any case.
  const int next = achievement.at("category_order").get<int>() + 1;
  return achievement.at("tab") != ToInt(EAchievementTab::CHARACTER) && StatusOf(call, achievement) == RECEIVED &&
         call.master.Find("m_achievement", {{"category", achievement.at("category")}, {"category_order", next}});
}

void ListAchievements(Call& call) {
  Json list = Json::array();
  for (const Json& achievement : call.master.Rows("m_achievement")) {
    if (IsImplied(call, achievement)) continue;
    list.push_back({{"id", achievement.at("id")},
                    {"status", static_cast<int>(StatusOf(call, achievement))},
                    {"progress_count", Progress(call, achievement)}});
  }
  call.reply["achievements"] = list;
}

bool TryReceive(Call& call, int id) {
  const Json* achievement = call.master.Find("m_achievement", id);
  // Refuses an unknown id, one not yet achieved and one already received. An id given twice in a
  // request is thus paid once and reported as an error the second time.
  if (!achievement || StatusOf(call, *achievement) != ACHIEVED) return false;
  for (const Json& reward : call.master.Where("m_achievement_reward", "achievement_id", id)) {
    GrantOrSendGift(call, Resource::FromRow(reward), "実績の達成報酬です。");
  }
  // This entry is what keeps the rewards from being paid again.
  call.account.Table(RECEIVED_IDS).push_back(id);
  return true;
}

void ReceiveAchievements(Call& call) {
  Json errors = Json::array();
  for (const int id : call.request.Ints("achievement_ids")) {
    // One bad id does not stop the others: it is reported in "errors", and the rest are still paid
    // in the order of the request.
    if (!TryReceive(call, id)) errors.push_back(id);
  }
  call.reply["errors"] = errors;
  call.Include("user_status");
}

void PictureBook(Call& call) {
  using enum EItemCategory;
  // The pieces that an account starts with were never granted, and so never entered.
  for (const EItemCategory category : {EQUIPMENT_WEAPON, EQUIPMENT_ARMOR, EQUIPMENT_ACCESSORY}) {
    // Each kind keeps its pieces in its own table and names the master id in its own column, so
    // both are taken from here.
    const EquipmentKind& kind = EquipmentKind::Of(category);
    for (const Json& piece : call.account.Table(kind.table)) {
      // emplace sets the count only where the entry has none. Counts from earlier grants stay, and
      // two copies of one starting weapon still give 1. Opening the book therefore writes to the
      // account the first time.
      call.account.FindOrAdd("user_book", {{"resource_type", category}, {"resource_id", piece.at(kind.masterIdColumn)}})
          .emplace("count", 1);
    }
  }
  for (const char* table : {"user_book", "user_book_enemy", "user_guardian"})
    call.reply[table] = call.account.Table(table);
}

const Routes ROUTES = {{"/achievement/index", ListAchievements},
                       {"/achievement/receive", ReceiveAchievements},
                       {"/book/index", PictureBook}};

}  // namespace

}  // namespace VL::Sandbox
