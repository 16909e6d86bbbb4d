/*
 * Reads the guild and personal boards out of the account and brings hand-written comments into the
 * stored form on first access. Both boards pass through Numbered, which changes the list in place,
 * so even a read can alter the account. Later reads find an id on each comment and return at once.
 * Latest builds on the guild board and takes the newest from its end.
 */
#include "sandbox/server/GuildBoard.h"

#include <algorithm>

#include "sandbox/server/GuildWorld.h"

namespace VL::Sandbox::GuildBoard {
namespace {

constexpr char STAMP_MARK[] = "((s:";
constexpr int TEXT = 1;
constexpr int STAMP = 2;

DateTime CreatedAt(const Json& comment) { return DateTime::Parse(comment.at("created_at").get<std::string>()); }

/// Written comments may say only how long ago they were made, and carry no id yet. Ids follow the order of writing,
/// which is the order in which the boards show them.
Json& Numbered(Call& call, Json& comments) {
  if (!comments.is_array()) comments = Json::array();
  // One comment without an id is enough to run the whole pass; an empty list counts as numbered.
  const bool isNumbered = std::ranges::all_of(comments, [](const Json& comment) { return comment.contains("id"); });
  if (isNumbered) return comments;
  for (Json& comment : comments) {
    if (!comment.contains("created_at")) {
      comment["created_at"] = call.now.AddHours(-comment.value("hours_ago", 0.0)).ToString();
      comment.erase("hours_ago");
    }
    if (!comment.contains("comment_type")) {
      const std::string text = comment.value("comment", "");
      // A text that begins with the mark, such as "((s:5", becomes type 2, any other type 1.
      comment["comment_type"] = text.starts_with(STAMP_MARK) ? STAMP : TEXT;
    }
    if (comment.value("mine", false)) comment["user_id"] = call.account.Id();
    // Comes after "mine", so a comment with both flags ends up with user id 0.
    if (comment.value("notice", false)) comment["user_id"] = 0;
    comment.erase("mine");
    comment.erase("notice");
  }
  // Times must be filled in before this sort, since ids are handed out in its order. Comments with
  // equal times keep their written order.
  std::stable_sort(comments.begin(), comments.end(),
                   [](const Json& a, const Json& b) { return CreatedAt(a) < CreatedAt(b); });
  int next = NextId(comments);
  for (Json& comment : comments) {
    if (!comment.contains("id")) comment["id"] = next++;
  }
  // Comments that already had ids may lie between the new ones by time, so the list is put in id
  // order again.
  std::stable_sort(comments.begin(), comments.end(),
                   [](const Json& a, const Json& b) { return a.at("id").get<int>() < b.at("id").get<int>(); });
  return comments;
}

}  // namespace

Json& GuildComments(Call& call) { return Numbered(call, GuildWorld::Own(call)["board_comments"]); }

Json& UserComments(Call& call, int ownerID) {
  Json& boards = call.account["user_boards"];
  if (!boards.is_object()) boards = Json::object();
  // Sample accounts do not know their own ids.
  if (ownerID == call.account.Id() && boards.contains("mine")) {
    // The board moves to the player's real id once, after which "mine" is gone and later calls go
    // straight to it.
    boards[std::to_string(ownerID)] = boards["mine"];
    boards.erase("mine");
  }
  return Numbered(call, boards[std::to_string(ownerID)]);
}

Json Latest(Call& call, int count) {
  const Json& comments = GuildComments(call);
  Json latest = Json::array();
  for (auto comment = comments.rbegin(); comment != comments.rend() && std::ssize(latest) < count; ++comment) {
    const Json writer = GuildWorld::Player(call, comment->at("user_id"));
    // A writer who cannot be found gets character 0, and the comment is still shown.
    latest.push_back({{"user_id", comment->at("user_id")},
                      {"favorite_character_id", writer.is_null() ? Json(0) : writer.at("favorite_character_id")},
                      {"comment", comment->at("comment")},
                      {"created_at", comment->at("created_at")}});
  }
  return latest;
}

}  // namespace VL::Sandbox::GuildBoard
