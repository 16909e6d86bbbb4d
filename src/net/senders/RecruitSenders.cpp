/*
 * Builds the requests that bring guilds and players together, from both sides, and the friend
 * follow requests. Paths under guild_recruit mostly name a user to approve, reject or invite,
 * while those under user_recruit name the guild to join or answer. User ids and guild ids are both
 * plain ints, so a mixed-up id compiles and shows only at run time. No method names a merge; all
 * go through Call.
 */
#include "net/APIManager.h"

namespace VL::API {

// One of three guild_recruit methods that take a guild id rather than a user id, along with the
// job board entry and its cancellation.
APIRequest& APIManager::SendGuildRecruitApi(int guildId) {
  return Call("/guild_recruit/recruit", {{"guild_id", guildId}});
}

APIRequest& APIManager::SendGuildRecruitApprovalJoinRequestApi(int userId) {
  return Call("/guild_recruit/approval_join_request", {{"user_id", userId}});
}

APIRequest& APIManager::SendGuildRecruitRejectJoinRequestApi(int userId) {
  return Call("/guild_recruit/reject_join_request", {{"user_id", userId}});
}

APIRequest& APIManager::SendGuildRecruitDoInviteRequestApi(int userId) {
  return Call("/guild_recruit/do_invite_request", {{"user_id", userId}});
}

APIRequest& APIManager::SendGuildRecruitCancelInvitRequestApi(int userId) {
  return Call("/guild_recruit/cancel_invite_request", {{"user_id", userId}});
}

// The path speaks of a job board where the method name says only entry.
// SendGuildRecruitCancelEntryApi is its counterpart and takes the same guild id.
APIRequest& APIManager::SendGuildRecruitEntryApi(int guildId) {
  return Call("/guild_recruit/do_entry_job_board", {{"guild_id", guildId}});
}

APIRequest& APIManager::SendGuildRecruitCancelEntryApi(int guildId) {
  return Call("/guild_recruit/cancel_job_board", {{"guild_id", guildId}});
}

// Flattens the search into eight keys; entries[0] to entries[2] become entry_1 to entry_3. The
// page is part of the search, so fetching the next page means sending the same criteria again with
// another page.
APIRequest& APIManager::SendGuildRecruitSearchApi(const UserSearch& search) {
  return Call("/guild_recruit/search_user", {{"entry_1", search.entries[0]},
                                             {"entry_2", search.entries[1]},
                                             {"entry_3", search.entries[2]},
                                             {"activity", search.activity},
                                             {"style", search.style},
                                             {"role", search.role},
                                             {"user_name", search.user_name},
                                             {"page", search.page}});
}

APIRequest& APIManager::SendUserRecruitApi() { return Call("/user_recruit/recruit"); }

APIRequest& APIManager::SendUserRecruitScoutSheetApi() { return Call("/user_recruit/scout_sheet"); }

// Mirrors the user search with guild criteria: mood, experience and auto_join take the place of
// activity and style. The criteria are listed on every call, and unset ones are passed with
// whatever value the struct holds.
APIRequest& APIManager::SendUserRecruitSearchGuildApi(const GuildSearch& search) {
  return Call("/user_recruit/search_guild", {{"guild_name", search.guild_name},
                                             {"entry_1", search.entries[0]},
                                             {"entry_2", search.entries[1]},
                                             {"entry_3", search.entries[2]},
                                             {"mood", search.mood},
                                             {"experience", search.experience},
                                             {"role", search.role},
                                             {"auto_join", search.auto_join},
                                             {"page", search.page}});
}

APIRequest& APIManager::SendUserRecruitDoJoinRequestApi(int guildId) {
  return Call("/user_recruit/do_join_request", {{"guild_id", guildId}});
}

APIRequest& APIManager::SendUserRecruitCancelJoinRequestApi(int guildId) {
  return Call("/user_recruit/cancel_join_request", {{"guild_id", guildId}});
}

// Answers an invitation by guild id, since no separate invitation id is sent. The rejecting method
// works the same way.
APIRequest& APIManager::SendUserRecruitAgreeInviteRequestApi(int guildId) {
  return Call("/user_recruit/agree_invite_request", {{"guild_id", guildId}});
}

APIRequest& APIManager::SendUserRecruitRejectInviteRequestApi(int guildId) {
  return Call("/user_recruit/reject_invite_request", {{"guild_id", guildId}});
}

// Sends the three entry times under the same numbered keys as the searches, so entries must hold
// indexes 0 to 2. The cancelling method takes no id at all.
APIRequest& APIManager::SendUserRecruitDoEntryScoutBoardApi(const EntryTimes& entries, int activity, int style,
                                                            int role, const std::string& comment) {
  return Call("/user_recruit/do_entry_scout_board", {{"entry_1", entries[0]},
                                                     {"entry_2", entries[1]},
                                                     {"entry_3", entries[2]},
                                                     {"activity", activity},
                                                     {"style", style},
                                                     {"role", role},
                                                     {"comment", comment}});
}

APIRequest& APIManager::SendUserRecruitCancelScoutBoardApi() { return Call("/user_recruit/cancel_scout_board"); }

APIRequest& APIManager::SendFriendFollowApi(int userId) { return Call("/friend/follow", {{"user_id", userId}}); }

APIRequest& APIManager::SendFriendUnFollowApi(int userId) { return Call("/friend/unfollow", {{"user_id", userId}}); }

APIRequest& APIManager::SendFriendFollowListApi() { return Call("/friend/follow_list"); }

}  // namespace VL::API
