/*
 * Builds the requests for listing, reading, starting, finishing and retiring expeditions, and for
 * filling or extending their parties. Starting takes both an expedition id and a party id, while
 * result and retire take the party id alone, so callers must keep hold of the party they sent.
 */
#include "net/APIManager.h"

namespace VL::API {

// The empty braces stand for no parameters; they are needed so that the merge lands in the third
// place.
APIRequest& APIManager::SendExpeditionTopApi() { return Call("/expedition/index", {}, StoreMerge::Expeditions); }

APIRequest& APIManager::SendExpeditionReadApi(int expeditionId) {
  return Call("/expedition/read", {{"expedition_id", expeditionId}});
}

APIRequest& APIManager::SendExpeditionStartApi(int expeditionId, int x, int y, int term, int partyId,
                                               const Ids& characterIds, int extendedCharacterSlot) {
  return Call("/expedition/start", {{"expedition_id", expeditionId},
                                    {"x", x},
                                    {"y", y},
                                    {"term", term},
                                    {"party_id", partyId},
                                    {"character_ids", characterIds},
                                    {"extended_character_slot", extendedCharacterSlot}});
}

APIRequest& APIManager::SendExpeditionPartyMemberAutoApi(int partyId, int partyType, int maxLv, int memberNum) {
  return Call("/expedition/party_member_auto",
              {{"party_id", partyId}, {"party_type", partyType}, {"max_lv", maxLv}, {"member_num", memberNum}});
}

APIRequest& APIManager::SendExpeditionExtendPartySlotApi() { return Call("/expedition/extend_party_slot"); }

// QuestRecords is passed uncalled to ExceptCharacters, and what that returns is the merge given to
// Call.
APIRequest& APIManager::SendExpeditionResultApi(int partyId) {
  return Call("/expedition/result", {{"party_id", partyId}}, StoreMerge::ExceptCharacters(StoreMerge::QuestRecords));
}

APIRequest& APIManager::SendExpeditionRetireApi(int partyId) {
  return Call("/expedition/retire", {{"party_id", partyId}});
}

}  // namespace VL::API
