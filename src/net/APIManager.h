#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "base/Singleton.h"
#include "net/APIHost.h"
#include "net/APIRequest.h"
#include "net/RequestFields.h"
#include "net/StoreMerge.h"

namespace VL {

class HttpTransfer;
struct APIResponse;

namespace API {

/// The one way to the game server. It sends one signed request at a time, never twice, merges the reply into the player
/// data store, and shows the dialogs for whatever goes wrong. `APIRequest` tells how to hear of the outcome, and
/// `StoreMerge` what each merge does.
class APIManager : public Object, public Singleton<APIManager> {
 public:
  /// The seconds that a transfer may go without progress.
  static constexpr double TimeOutTime = 10;
  /// The time-out on which a request that is not `Normal` stops waiting silently.
  static constexpr int MaxRetryCount = 5;

  explicit APIManager(APIHost& host);

  /// Queues a request with exactly these fields. The result is good until the end of the statement.
  APIRequest& Send(const std::string& path, const Fields& fields, StoreMerge::Merge merge, bool useEncrypt = false);
  /// Whether nothing is queued, under way or held by a dialog.
  bool IsIdle() const { return _processStep == PStep::None && _requestQueue.empty(); }

  // Start-up, account transfer, tutorial and profile.
  APIRequest& SendDCheckApi(const std::string& appVersion);
  APIRequest& SendLoginApi();
  /// Merges nothing: the caller hands the reply to UserDataManager::Initialize.
  APIRequest& SendLoadApi(const std::string& langCode, const std::string& countryCode);
  APIRequest& SendUserEditApi(const UserEdit& edit);
  APIRequest& SendUserExchangeEPApi();
  APIRequest& SendUserRecoverPointApi();
  /// These three are about any player, so they merge nothing.
  APIRequest& SendUserSearchApi(int userId);
  APIRequest& SendUserTitleApi(int userId);
  APIRequest& SendUserTopApi(int userId);
  APIRequest& SendMigrationGetIDApi();
  APIRequest& SendMigrationSetPasswordApi(const std::string& migrationId, const std::string& password);
  APIRequest& SendMigrationConfirmationApi(const std::string& migrationId, const std::string& password);
  APIRequest& SendMigrationDoMigrationApi(const std::string& migrationId, const std::string& password);
  APIRequest& SendSaveSceneApi(int sceneNo);

  // Quests and quest parties.
  APIRequest& SendQuestTopApi();
  APIRequest& SendQuestChapterClearCountApi(int chapterId);
  APIRequest& SendQuestChapterCompleteRateApi(int chapterId);
  APIRequest& SendQuestCharacterTopApi();
  APIRequest& SendQuestStartApi(int questId, int partyId, const Ids& itemIds, const Ids& amounts, int memoryStoneType);
  /// These three leave "user_quest_progress" to the handler, which carries the client's own fields over to it.
  APIRequest& SendQuestNextApi(int questId, int stepId, const std::string& partyStatus, const std::string& itemLog);
  APIRequest& SendQuestContinueApi(int questId, int stepId, int continueType, const std::string& partyStatus);
  APIRequest& SendQuestStepClearApi(int questId, int battleResult, const std::string& partyStatus,
                                    const std::string& battleLog);
  APIRequest& SendQuestRetireApi(int questId);
  APIRequest& SendQuestRetireErrorApi(int questId);
  APIRequest& SendQuestPartyCopyApi(int partyId1, int partyId2);
  APIRequest& SendQuestPartyDisbandApi(int partyId);
  APIRequest& SendQuestPartyEditApi(int partyId, const std::string& name);
  APIRequest& SendQuestPartySetApi(int partyId, const Ids& mainCharacterIds, const Ids& subCharacterIds);
  APIRequest& SendQuestPartySetAutoApi(int partyId);

  // Characters, ability panels, items and equipment.
  APIRequest& SendCharacterEquipApi(int characterId, const Ids& userEquipmentIds);
  APIRequest& SendCharacterEquipOutApi(int characterId);
  APIRequest& SendAbilityPanelIndexApi(int characterId);
  APIRequest& SendAbilityPanelOpenApi(int characterId, int panelId, const Ids& xList, const Ids& yList);
  APIRequest& SendAbilityPanelUseApi(const Ids& itemIdList, const Ids& amountList, int targetId);
  /// `types`: category numbers written one after another; none asks for every kind. The item table is left alone.
  APIRequest& SendItemGetApi(const std::optional<std::string>& types = {});
  APIRequest& SendItemUseApi(const Ids& itemIds, const Ids& amounts, int targetId);
  APIRequest& SendEquipmentDecompositionApi(int userEquipmentId);
  APIRequest& SendEquipmentEnchantApi(int category, int userEquipmentId, const Ids& slotNoList, const Ids& signIdList);
  APIRequest& SendEquipmentExtendPossessionApi(int category);
  APIRequest& SendEquipmentExtendSignSlotApi(int category, int userEquipmentId);
  APIRequest& SendEquipmentLockEquipmentApi(int category, int userEquipmentId, int status);
  APIRequest& SendEquipmentRemoveSignApi(int category, int userEquipmentId, const Ids& slotNoList);
  APIRequest& SendEquipmentSellApi(const std::optional<Ids>& userWeaponIds, const std::optional<Ids>& userArmorIds,
                                   const std::optional<Ids>& userAccessoryIds);
  APIRequest& SendEquipmentUpgradeApi(int id, int baseUserEquipmentId);

  // Expeditions.
  APIRequest& SendExpeditionTopApi();
  APIRequest& SendExpeditionReadApi(int expeditionId);
  APIRequest& SendExpeditionStartApi(int expeditionId, int x, int y, int term, int partyId, const Ids& characterIds,
                                     int extendedCharacterSlot);
  APIRequest& SendExpeditionPartyMemberAutoApi(int partyId, int partyType, int maxLv, int memberNum);
  APIRequest& SendExpeditionExtendPartySlotApi();
  APIRequest& SendExpeditionResultApi(int partyId);
  APIRequest& SendExpeditionRetireApi(int partyId);

  // Home, news, gifts, achievements, picture book and purchase history.
  APIRequest& SendHomeTopApi();
  APIRequest& SendInformationTopApi();
  APIRequest& SendInformationReadApi(int informationId);
  APIRequest& SendPresentBoxTopApi(int page, int sort);
  APIRequest& SendPresentBoxHistoryApi(int page);
  APIRequest& SendPresentBoxReceiveApi(const Ids& ids);
  APIRequest& SendAchievementTopApi();
  APIRequest& SendAchievementReceiveApi(const Ids& achievementIds);
  APIRequest& SendBookTopApi();
  APIRequest& SendPassBookPurchaseHistrotyApi();

  // The guild and its posts.
  /// Without an id: the player's own guild.
  APIRequest& SendGuildTopApi(std::optional<int> guildId = {});
  APIRequest& SendGuildEditApi(const GuildEdit& edit);
  APIRequest& SendGuildTitleApi();
  APIRequest& SendGuildLeaveApi();
  APIRequest& SendGuildDismissApi(int userId, const std::optional<std::string>& message);
  APIRequest& SendGuildPostTopApi();
  APIRequest& SendGuildPostSetApi(int id, int userId);
  APIRequest& SendGuildPostRejectApi(int userId);
  APIRequest& SendGuildPostDoMasterDelegationApi(int userId);
  APIRequest& SendGuildPostCancelMasterDelegationApi();
  APIRequest& SendGuildPostRejectMasterDelegationApi();
  APIRequest& SendGuildPostAcceptMasterDelegation();
  APIRequest& SendGuildPostAcceptMasterDelegationApi();

  // Recruiting, scouting and following.
  APIRequest& SendGuildRecruitApi(int guildId);
  APIRequest& SendGuildRecruitApprovalJoinRequestApi(int userId);
  APIRequest& SendGuildRecruitRejectJoinRequestApi(int userId);
  APIRequest& SendGuildRecruitDoInviteRequestApi(int userId);
  APIRequest& SendGuildRecruitCancelInvitRequestApi(int userId);
  APIRequest& SendGuildRecruitEntryApi(int guildId);
  APIRequest& SendGuildRecruitCancelEntryApi(int guildId);
  APIRequest& SendGuildRecruitSearchApi(const UserSearch& search);
  APIRequest& SendUserRecruitApi();
  APIRequest& SendUserRecruitScoutSheetApi();
  APIRequest& SendUserRecruitSearchGuildApi(const GuildSearch& search);
  APIRequest& SendUserRecruitDoJoinRequestApi(int guildId);
  APIRequest& SendUserRecruitCancelJoinRequestApi(int guildId);
  APIRequest& SendUserRecruitAgreeInviteRequestApi(int guildId);
  APIRequest& SendUserRecruitRejectInviteRequestApi(int guildId);
  APIRequest& SendUserRecruitDoEntryScoutBoardApi(const EntryTimes& entries, int activity, int style, int role,
                                                  const std::string& comment);
  APIRequest& SendUserRecruitCancelScoutBoardApi();
  APIRequest& SendFriendFollowApi(int userId);
  APIRequest& SendFriendUnFollowApi(int userId);
  APIRequest& SendFriendFollowListApi();

  // Boards, the guild shop and the memory stone box.
  APIRequest& SendGuildBoardTopApi();
  APIRequest& SendGuildBoardPostApi(int commentType, const std::string& comment);
  APIRequest& SendGuildBoardPagingApi(int id, int swipe);
  APIRequest& SendGuildBoardDeleteApi(int id);
  APIRequest& SendBoardEditPhraseApi(const std::string& phraseList);
  APIRequest& SendUserBoardTopApi(int userId);
  APIRequest& SendUserBoardPostApi(int userId, int commentType, const std::string& comment);
  APIRequest& SendUserBoardPagingApi(int userId, int id, int swipe);
  APIRequest& SendUserBoardDeleteApi(int userId, int id);
  APIRequest& SendGuildShopTopApi();
  APIRequest& SendGuildShopBuyApi(const Ids& stockIds);
  APIRequest& SendGuildMemoryStoneBoxTopApi();
  APIRequest& SendGuildMemoryStoneBoxHistoryApi();
  APIRequest& SendGuildMemoryStoneBoxGiveApi(int id, const std::string& comment);
  APIRequest& SendGuildMemoryStoneBoxTakeApi(int id);
  APIRequest& SendGuildMemoryStoneBoxCancelApi(int id);

  // Arena entry, guardians, units and parties.
  APIRequest& SendGuildBattleTopApi();
  APIRequest& SendGuildBattleDoEntryApi(int mode, const EntryTimes& entries);
  APIRequest& SendGuildBattleEditApi(const std::string& strategyComment);
  APIRequest& SendGuildBattleRoleRequestApi(int role);
  APIRequest& SendGuildBattleRecordApi(int guildId);
  APIRequest& SendGuildBattleActionLogApi(int matchId, int roundNo, int page);
  APIRequest& SendGuildBattleGuardianTopApi();
  APIRequest& SendGuildBattleGuardianSetApi(const Ids& guardianIds);
  APIRequest& SendGuildBattleUnitSelectApi(int unitId, int partyId);
  APIRequest& SendGuildBattleUnitEditApi(int unitId, const std::string& name);
  APIRequest& SendGuildBattleUnitCopyApi(int unitId1, int unitId2);
  APIRequest& SendGuildBattleUnitDisbandApi(int unitId, const Ids& partyIds);
  APIRequest& SendGuildBattlePartySetApi(int unitId, int partyId, const Ids& characterIds);
  APIRequest& SendGuildBattlePartyEditApi(int unitId, int partyId, int role, int characterId);
  APIRequest& SendGuildBattlePartySelectApi(int unitId, int partyId);
  APIRequest& SendGuildBattlePartyDisbandApi(int unitId, const Ids& partyIds);
  APIRequest& SendGuildBattlePartyDismissAllApi(int unitId, int partyId);
  APIRequest& SendGuildBattlePartySetAutoApi(int unitId, int partyId, int partyType);
  APIRequest& SendGuildBattlePartySetActiveSkillApi(int unitId, int partyId, const Ids& skillIds,
                                                    const Ids& characterIds);
  APIRequest& SendGuildBattlePartySetActiveSkillAutoApi(int unitId, int partyId, int activeSkillType);
  APIRequest& SendGuildBattlePartySetPassiveSkillApi(int unitId, int partyId, const Ids& skillIds,
                                                     const Ids& characterIds);
  APIRequest& SendGuildBattlePartySetPassiveSkillAutoApi(int unitId, int partyId, int passiveSkillType);

  // Gacha and billing.
  APIRequest& SendGachaTopApi();
  APIRequest& SendGachaRateApi(int tabId);
  APIRequest& SendGachaExecuteApi(int gachaId, int gachaCategory, int gachaType, int price, int executionCount,
                                  int token);
  APIRequest& SendGachaConfirmSelectApi();
  APIRequest& SendBillingTopApi();
  APIRequest& SendBillingConfirmAndroidApi(const std::string& productId, int ageType);
  APIRequest& SendBillingPurchaseAndroidApi(const std::string& receiptId, const std::string& receiptData,
                                            const std::string& productId);
  APIRequest& SendBillingCancelAndroidApi(const std::string& receiptId);
  APIRequest& SendBillingConfirmIOSApi(const std::string& productId, int ageType);
  APIRequest& SendBillingPurchaseIOSApi(const std::string& receiptId, const std::string& receiptData,
                                        const std::string& productId);
  APIRequest& SendBillingCancelIOSApi(const std::string& receiptId);

  // The town.
  APIRequest& SendTownShopTopApi(int shopType);
  APIRequest& SendTownShopBuyApi(int shopType, int token, const Ids& ids, const Ids& amountList);
  APIRequest& SendTownShopSellApi(const Ids& ids, const Ids& amountList);
  APIRequest& SendTownBlackSmithShopTopApi();
  APIRequest& SendTownBarTopApi();
  APIRequest& SendTownBarAcceptApi(int requestId);
  APIRequest& SendTownBarReceiveApi(int requestId);

 private:
  enum class PStep {
    None,     ///< The next request may start.
    Process,  ///< A transfer is under way.
    Wait,     ///< A dialog holds the queue.
  };

  // The three kinds of sender. They differ in the field "pocket" and in the body's cipher.
  APIRequest& Call(const std::string& path, Fields fields = {}, StoreMerge::Merge merge = StoreMerge::Records);
  APIRequest& CallEncrypted(const std::string& path, Fields fields, StoreMerge::Merge merge = StoreMerge::Records);
  APIRequest& CallWithoutPocket(const std::string& path, Fields fields = {});

  // The queue.
  void Update();
  void StartNext();
  void ResetWatch();
  void Watch();
  void Timeout();
  APIRequest TakeRequestInHand();
  void ClearQueue();
  static bool IsSilent(const APIRequest& request);

  // Replies.
  void Result();
  void Succeed(const APIRequest& request, const APIResponse& response);
  void Fail(const APIRequest& request, const APIResponse& response, const HttpTransfer& transfer);
  void Interrupt(const APIResponse& response);

  // Dialogs.
  void HoldQueue();
  void GoTitle();
  void CreateRetryDialog();
  void CreateErrorDialog(const std::string& msg, int errCode);
  void CreateSystemErrorDialog();
  void CreateCertificateDialog();
  void CreateRedirectDialog(const std::string& msg, int errCode);
  void CreateReloadDialog(const std::string& msg);
  void CreateUpdateErrorDialog(const std::string& msg);
  void CreateMaintenanceDialog(const std::string& msg);

  APIHost& _host;
  std::deque<APIRequest> _requestQueue;
  APIRequest _requestOne;
  std::shared_ptr<HttpTransfer> _transfer;
  PStep _processStep = PStep::None;
  bool _mustUpdate = false;
  int _requestCounter = 0;
  int _retryCount = 0;
  float _progress = 0;
  /// When the transfer's progress last changed.
  double _nowTime = 0;
};

}  // namespace API

using API::APIManager;

}  // namespace VL
