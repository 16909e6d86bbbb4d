/*
 * Sends the account, profile, migration and tutorial requests. Each method pairs a path with its
 * named parameters, passes them to Call and returns the request that Call gives back. Some also
 * pass StoreMerge::Nothing, while the rest leave that choice to Call's default.
 */
#include "net/APIManager.h"

namespace VL::API {

// The reply is a ModelDCheck, whose domain, when not empty, is the host for later calls.
APIRequest& APIManager::SendDCheckApi(const std::string& appVersion) {
  return Call("/common_api/dcheck", {{"app_version", appVersion}});
}

APIRequest& APIManager::SendLoginApi() { return Call("/user/login"); }

APIRequest& APIManager::SendLoadApi(const std::string& langCode, const std::string& countryCode) {
  return Call("/load", {{"lang_code", langCode}, {"country_code", countryCode}}, StoreMerge::Nothing);
}

// All six values go out on every call, so the caller must fill the whole struct, not just what
// changed. The character is sent as "character_id", though the reply names it
// "favorite_character_id".
APIRequest& APIManager::SendUserEditApi(const UserEdit& edit) {
  return Call("/user/edit", {{"name", edit.name},
                             {"title_id", edit.title_id},
                             {"comment", edit.comment},
                             {"character_id", edit.character_id},
                             {"term_of_service", edit.term_of_service},
                             {"age_type", edit.age_type}});
}

APIRequest& APIManager::SendUserExchangeEPApi() { return Call("/user/exchange_ep"); }

APIRequest& APIManager::SendUserRecoverPointApi() { return Call("/user/recover_point"); }

// The id may belong to another player, so the reply is kept out of the store. The same holds for
// the title and profile requests below.
APIRequest& APIManager::SendUserSearchApi(int userId) {
  return Call("/user/search", {{"user_id", userId}}, StoreMerge::Nothing);
}

APIRequest& APIManager::SendUserTitleApi(int userId) {
  return Call("/user/title", {{"user_id", userId}}, StoreMerge::Nothing);
}

APIRequest& APIManager::SendUserTopApi(int userId) {
  return Call("/user/index", {{"user_id", userId}}, StoreMerge::Nothing);
}

APIRequest& APIManager::SendMigrationGetIDApi() { return Call("/migration/get_migration_id"); }

APIRequest& APIManager::SendMigrationSetPasswordApi(const std::string& migrationId, const std::string& password) {
  return Call("/migration/set_password", {{"migration_id", migrationId}, {"password", password}});
}

APIRequest& APIManager::SendMigrationConfirmationApi(const std::string& migrationId, const std::string& password) {
  return Call("/migration/confirmation", {{"migration_id", migrationId}, {"password", password}});
}

// Takes the same pair as the confirmation, but unlike it asks for nothing to be merged into the
// store.
APIRequest& APIManager::SendMigrationDoMigrationApi(const std::string& migrationId, const std::string& password) {
  return Call("/migration/do_migration", {{"migration_id", migrationId}, {"password", password}}, StoreMerge::Nothing);
}

APIRequest& APIManager::SendSaveSceneApi(int sceneNo) { return Call("/tutorial/save_scene", {{"scene_no", sceneNo}}); }

}  // namespace VL::API
