/*
 * Builds the requests for the guild board, the user boards, the guild shop and the guild memory
 * stone box. Each method hands a fixed path and its arguments to Call and names no merge, so what
 * becomes of the reply is left to Call. The user board methods mirror the guild board ones but
 * carry a user_id as well, which says whose board is meant.
 */
#include "net/APIManager.h"

namespace VL::API {

APIRequest& APIManager::SendGuildBoardTopApi() { return Call("/guild_board/index"); }

APIRequest& APIManager::SendGuildBoardPostApi(int commentType, const std::string& comment) {
  return Call("/guild_board/post", {{"comment_type", commentType}, {"comment", comment}});
}

APIRequest& APIManager::SendGuildBoardPagingApi(int id, int swipe) {
  return Call("/guild_board/paging", {{"id", id}, {"swipe", swipe}});
}

APIRequest& APIManager::SendGuildBoardDeleteApi(int id) { return Call("/guild_board/delete", {{"id", id}}); }

// Despite its name, phraseList is one string, not a list, and it goes out exactly as the caller
// put it together.
APIRequest& APIManager::SendBoardEditPhraseApi(const std::string& phraseList) {
  return Call("/guild_board/edit_phrase", {{"phrase_list", phraseList}});
}

APIRequest& APIManager::SendUserBoardTopApi(int userId) { return Call("/user_board/index", {{"user_id", userId}}); }

APIRequest& APIManager::SendUserBoardPostApi(int userId, int commentType, const std::string& comment) {
  return Call("/user_board/post", {{"user_id", userId}, {"comment_type", commentType}, {"comment", comment}});
}

// The user id comes first here, so the id of the guild board variant moves to second place; all
// three are ints and a swap would still compile.
APIRequest& APIManager::SendUserBoardPagingApi(int userId, int id, int swipe) {
  return Call("/user_board/paging", {{"user_id", userId}, {"id", id}, {"swipe", swipe}});
}

APIRequest& APIManager::SendUserBoardDeleteApi(int userId, int id) {
  return Call("/user_board/delete", {{"user_id", userId}, {"id", id}});
}

APIRequest& APIManager::SendGuildShopTopApi() { return Call("/guild_shop/index"); }

APIRequest& APIManager::SendGuildShopBuyApi(const Ids& stockIds) {
  return Call("/guild_shop/buy", {{"stock_ids", stockIds}});
}

APIRequest& APIManager::SendGuildMemoryStoneBoxTopApi() { return Call("/guild_memory_stone_box/index"); }

APIRequest& APIManager::SendGuildMemoryStoneBoxHistoryApi() { return Call("/guild_memory_stone_box/history"); }

APIRequest& APIManager::SendGuildMemoryStoneBoxGiveApi(int id, const std::string& comment) {
  return Call("/guild_memory_stone_box/give", {{"id", id}, {"comment", comment}});
}

APIRequest& APIManager::SendGuildMemoryStoneBoxTakeApi(int id) {
  return Call("/guild_memory_stone_box/take", {{"id", id}});
}

APIRequest& APIManager::SendGuildMemoryStoneBoxCancelApi(int id) {
  return Call("/guild_memory_stone_box/cancel", {{"id", id}});
}

}  // namespace VL::API
