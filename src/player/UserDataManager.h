#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "master/EquipmentSignDataParam.h"
#include "master/EquipmentStatusParam.h"
#include "player/PlayerTables.h"
#include "player/ServerClock.h"
#include "player/StatusCalclator.h"
#include "player/records/user_quest_progress.h"
#include "player/records/user_status.h"

namespace VL {

class Combatants;
class CountDowns;
class Text;
struct StructExpeditionSquarePattern;

/// The player's whole state as the server last reported it. See docs/player-data.md.
///
/// A query for one record gives the first match or null; a query for several gives the matches in stored order. A list
/// taken from a reply may be null where the reply has none.
class UserDataManager : public Singleton<UserDataManager> {
 public:
  using QuestPhase = VL::QuestPhase;
  using PartyStatus = API::user_quest_progress::PartyStatus;
  template <class T>
  using Records = API::Records<T>;

  /// The cache entries of the quest in progress and of its running battle.
  static constexpr const char* TempFileName = "1ArHn0f7no";
  static constexpr const char* BattleFileName = "4Nq2yQ7vhA";

  /// The patterns of `GetCharacters`.
  static constexpr int ALL_CHARACTERS = 0;
  static constexpr int REGULAR_CHARACTERS = 1;
  static constexpr int DYNAMIS_CHARACTERS = 2;

  /// How the store reaches the screens above it. Either may stay empty.
  struct Hooks {
    std::function<void()> onInitialized;  ///< The AP timer and its notification need setting up again.
    std::function<void()> refreshHeader;
  };

  UserDataManager();
  ~UserDataManager();

  /// Samples the clock and refreshes the countdowns; once a frame.
  void Update();
  /// To be called once currencies or AP may have changed.
  void RefreshHeader() const;

  // Merging. A key that is left out is the record type's name.

  /// Takes the load reply over, unless `IsInitialize` is set. Throws if the reply lacks a table.
  void Initialize(const Json& reply);
  /// Replaces the status, or a whole table. Without the key the status is kept, and for a table this throws.
  template <class T>
  void Set(const Json& reply, std::string_view key = T::NAME);
  /// Merges the one record under the key, if there is one. The status can only be `Set`.
  template <API::ListRecord T>
  void Upsert(const Json& reply, std::string_view key = T::NAME);
  /// Merges the list under the key. Throws if there is none.
  template <API::ListRecord T>
  void UpsertArray(const Json& reply, std::string_view key = T::NAME);
  /// Removes every row that shares its key with one of `rows`, then appends them.
  template <class T>
  void UpsertRows(Records<T> rows);
  template <class T>
  void Remove(API::RowKey key);
  /// The first row with a key: `Find<user_equipment_weapon>({id})`.
  template <class T>
  std::shared_ptr<T> Find(API::RowKey key) const;

  // Each table is a member `_user_x`, with `upsert_user_x(rows)` and `remove_user_x(the values of its key)`.
#define VL_DECLARE_TABLE(name)                                                 \
  Records<API::name> _##name;                                                  \
  void upsert_##name(Records<API::name> rows) { UpsertRows(std::move(rows)); } \
  void remove_##name(auto... key) { Remove<API::name>({key...}); }
  VL_PLAYER_TABLES(VL_DECLARE_TABLE)
#undef VL_DECLARE_TABLE

  /// 0 before the first load.
  int GetUserID() const { return _user_status ? _user_status->id : 0; }

  // The server clock.

  void SetSystemTime(DateTime serverTime) { _clock.Set(serverTime); }
  DateTime GetSystemTime() const { return _clock.Now(); }
  /// Shows the time left in a label until `end`, then calls back. A countdown also ends, silently, with its label.
  int SetCountDown(Ref<Text> label, DateTime end, Action<> callback = {});
  void RemoveCountDown(int index);

  // Stamps and phrases.

  /// Adds the stamps that every player may use.
  void InitStamp();
  /// Empty unless the player has rewritten the phrase.
  std::string GetPhrase(int id) const;

  // Characters.

  Records<API::user_character> GetCharacters(int pattern) const;
  std::shared_ptr<API::user_character> GetCharacter(int characterId) const;
  Records<API::user_character_skill> GetCharacterSkills(int characterId) const;
  std::shared_ptr<API::user_character_skill> GetCharacterSkill(int characterId, int skillId) const;
  Records<API::user_character_skill_gvg> GetCharacterSkillGvgs(int characterId) const;
  std::shared_ptr<API::user_character_skill_gvg> GetCharacterSkillGvg(int characterId, int skillId) const;
  Records<API::user_character_skill_gvg_passive> GetCharacterSkillGvgPassives(int characterId) const;
  std::shared_ptr<API::user_character_skill_gvg_passive> GetCharacterSkillGvgPassive(int characterId,
                                                                                     int skillId) const;
  void SetAbilityPanel(const Json& panels);
  /// The store holds one board at a time, so the board's id plays no part.
  std::shared_ptr<API::user_character_ability_panel> GetAbilityPanel(int id, int x, int y) const;
  /// Changes the status of known cells in place and adds the others.
  void UpdateAbilityPanel(const Json& panels);

  // Equipment.

  /// The sum of all that a character wears.
  EquipmentStatusParam GetEquipment(int characterId) const;
  /// What an owned piece gives a character, or would give if it wore it.
  EquipmentStatusParam GetEquipmentStatus(EEquipmentType equipmentType, int id, int characterId) const;
  EquipmentStatusParam GetEquipmentBonus(int bonusId, int characterId) const;
  bool GetIsLock(EItemCategory category, int userEquipmentId) const;
  /// For a piece that the player does not own, only the master row's slot counts.
  EquipmentSignDataParam GetSignData(EItemCategory category, int userEquipmentId, int resourceId) const;

  // Parties.

  const Records<API::user_quest_party>& GetQuestPartys() const { return _user_quest_party; }
  /// Category 0 gives the main and the sub members.
  Records<API::user_quest_party_member> GetQuestPartyMember(int partyId, int category) const;
  Records<API::user_gvg_party> GetGVGParty(int unitId) const;
  std::shared_ptr<API::user_gvg_party> GetGVGParty(int unitId, int partyId) const;
  Records<API::user_gvg_party_member> GetGVGPartyMember(int unitId) const;
  /// These three are in slot order.
  Records<API::user_gvg_party_member> GetGVGPartyMember(int unitId, int partyId) const;
  Records<API::user_gvg_party_active_skill> GetGVGPartyActiveSkill(int unitId, int partyId) const;
  Records<API::user_gvg_party_passive_skill> GetGVGPartyPassiveSkill(int unitId, int partyId) const;
  /// The strength shown for a party, with the passive skills of its dynamis character and a square's species bonus.
  int GetDispPartyTotalPower(const std::vector<int>& characterIds, int dynamisCharaId = 0,
                             const StructExpeditionSquarePattern* square = nullptr) const;
  static void GetPassiveSkillStatus(int characterId, const Records<API::user_character_skill_gvg_passive>& skills,
                                    float& attack, float& defense, float& magicAttack, float& magicDefense);

  // Expeditions.

  std::shared_ptr<API::user_expedition> GetExpedition(int id) const;
  void SetExpeditionParty(const Json& reply, std::string_view key);
  /// Replaces the party of the same number, and schedules or cancels the notice of its return.
  void UpdateExpeditionParty(std::shared_ptr<API::user_expedition_party_member> party);
  /// A free party for a dispatch, by preference one that was last on that expedition (0: any); -1 if all are away.
  int GetExpeditionPartyID(int expeditionId) const;
  /// Never null: a party that has not been sent yet is a new, empty record.
  std::shared_ptr<API::user_expedition_party_member> GetExpeditionParty(int partyId) const;

  // The quest in progress.

  /// Replaces the record; null means that no quest is in progress.
  void SetUserQuestProgress(const Json& progress);
  void UserQuestProgressSave() const;
  /// A saved record overrides the server's. False if reading it raised an error.
  bool UserQuestProgressLoad();
  /// Ends the quest: drops the record, its saved copy and the saved battle.
  void UserQuestProgressClear();
  /// Null unless exactly one step has the current id. It stays valid when the record is replaced.
  std::shared_ptr<API::user_quest_progress::StepInfo> GetNowQuestProgressStepInfo() const;
  /// Null for an empty place. Do not keep it past a change of guests, which moves the members.
  std::shared_ptr<PartyStatus> GetPartyStatus(int uid) const;
  static StatusCalclator::CharacterStatus GetPartyStatusMax(const PartyStatus& member);
  std::string GetPartyStatusJson() const;
  std::string GetItemLogJson() const;
  static int GetUniqueID(int category, int slotNo) { return PartySlot::UniqueID(category, slotNo); }
  static int GetCategory(int uid) { return PartySlot::Category(uid); }
  static int GetSlotNo(int uid) { return PartySlot::SlotNo(uid); }

  /// Whether an item would help any target. Targets are battle ids in a battle, and unique ids on the step map.
  bool IsUseItem(int itemId, const std::vector<int>& targets, const Combatants* battle = nullptr) const;
  /// The action of using an item, which the caller applies. None for an unknown item or an ST item outside battle.
  std::optional<QuestActionParam> UseItem(int itemId, const std::vector<int>& targets,
                                          const Combatants* battle = nullptr) const;

  void SetChapterList(const Json& chapters);
  void SetClearQuestClearCountData(const OrderedMap<int, int>& counts);
  void AddClearQuestClearCountData(int questId);
  void SetQuestMemoryStone(const Json& stones);

  Hooks hooks;
  bool IsInitialize = false;
  int _count = 0;                                  ///< Every request carries it as "pocket".
  std::shared_ptr<API::user_status> _user_status;  ///< Null before the first load.
  Records<API::user_character_ability_panel> _user_character_ability_panel;
  Records<API::user_expedition_party_member> _user_expedition_party_member;
  std::shared_ptr<API::user_quest_progress> _user_quest_progress;  ///< Null while no quest is in progress.
  std::vector<int> _chapter_list;
  OrderedMap<int, int> _clearCountData;  ///< Quest id to the times it was cleared.
  Records<API::user_memory_stone> _quest_user_memory_stone;

 private:
  ServerClock _clock;
  std::unique_ptr<CountDowns> _countDowns;
};

template <>
void UserDataManager::Set<API::user_status>(const Json& reply, std::string_view key);

}  // namespace VL
