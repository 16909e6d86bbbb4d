/*
 * Builds the requests for viewing, editing and leaving a guild, dismissing a member, assigning
 * posts and delegating the master role. Apart from one method that uses CallWithoutPocket, they go
 * through Call, and none names a merge.
 */
#include "net/APIManager.h"

namespace VL::API {

// The guild_id key is always in the list; without a guild id its value is the empty optional,
// which is left for Call to deal with.
APIRequest& APIManager::SendGuildTopApi(std::optional<int> guildId) {
  return Call("/guild/index", {{"guild_id", guildId}});
}

// All seven keys are listed on each call, so a field the caller did not touch is still passed on
// with whatever value it holds in edit.
APIRequest& APIManager::SendGuildEditApi(const GuildEdit& edit) {
  return Call("/guild/edit", {{"name", edit.name},
                              {"title_id", edit.title_id},
                              {"comment", edit.comment},
                              {"mood", edit.mood},
                              {"experience", edit.experience},
                              {"role", edit.role},
                              {"auto_join", edit.auto_join}});
}

APIRequest& APIManager::SendGuildTitleApi() { return Call("/guild/title"); }

APIRequest& APIManager::SendGuildLeaveApi() { return Call("/guild/leave"); }

APIRequest& APIManager::SendGuildDismissApi(int userId, const std::optional<std::string>& message) {
  return Call("/guild/dismiss", {{"user_id", userId}, {"message", message}});
}

APIRequest& APIManager::SendGuildPostTopApi() { return Call("/guild_post/index"); }

APIRequest& APIManager::SendGuildPostSetApi(int id, int userId) {
  return Call("/guild_post/set", {{"id", id}, {"user_id", userId}});
}

APIRequest& APIManager::SendGuildPostRejectApi(int userId) { return Call("/guild_post/reject", {{"user_id", userId}}); }

APIRequest& APIManager::SendGuildPostDoMasterDelegationApi(int userId) {
  return Call("/guild_post/do_master_delegation", {{"user_id", userId}});
}

APIRequest& APIManager::SendGuildPostCancelMasterDelegationApi() {
  return Call("/guild_post/cancel_master_delegation");
}

APIRequest& APIManager::SendGuildPostRejectMasterDelegationApi() {
  return Call("/guild_post/reject_master_delegation");
}

// Uses the same path as SendGuildPostAcceptMasterDelegationApi and differs only in going through
// CallWithoutPocket, so the name chosen by the caller decides the route.
APIRequest& APIManager::SendGuildPostAcceptMasterDelegation() {
  return CallWithoutPocket("/guild_post/accept_master_delegation");
}

APIRequest& APIManager::SendGuildPostAcceptMasterDelegationApi() {
  return Call("/guild_post/accept_master_delegation");
}

}  // namespace VL::API
