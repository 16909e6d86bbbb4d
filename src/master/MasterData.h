/*
 * Holds the opened master tables and answers typed queries on them. A named lookup goes through
 * `Find`, `Where`, `First` or `All` to `Table`, which asks `Decoded` for the rows and casts them
 * to the record type of the table. Scene lines take a second path through `LinesOf`, because their
 * tables are split by seat. A table must be opened before its first lookup. Rows are handed out as
 * pointers into storage that this object owns, so callers must neither delete them nor keep them
 * longer than the object.
 */
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "master/MasterDataError.h"
#include "master/MasterTable.h"
#include "master/TableTraits.h"

namespace VL {

// Declared only, so this header stays light. Code that calls members of the result of
// `GetDatabase` must include "master/MasterTableFile.h" itself.
class MasterTableFile;

// Opened master tables and the lookups in them. The client's is `DBManager::Inst()`; a server or a test makes its own.
//
// A lookup gives one row or null, or the matching rows in their stored order. Any lookup in a table that is not loaded
// throws `MasterDataError`.
class MasterData {
 public:
  // Defined in the source file, as is the destructor, because destroying `_files` needs the
  // complete `MasterTableFile`. Defaulting either one here would break files that include only
  // this header.
  MasterData();
  // Virtual because the class is meant to be derived from, for `OnUnreadable`, and may then be
  // deleted through a base pointer.
  virtual ~MasterData();

  // Opens a table from the bytes of its file, in place of an earlier version. Throws when they are damaged.
  void Open(DBNames table, std::string bytes);
  // Opens every table from a folder of published ".db" files.
  void OpenFolder(const std::filesystem::path& folder);
  // Marks every table as not loaded but frees nothing: rows already handed out stay valid, and the
  // memory goes only with this object. Lookups throw until the tables are opened again.
  void CloseAll();
  // False before the first `Open` and again after `CloseAll`. A value outside the table list
  // throws `std::out_of_range` rather than giving false.
  bool IsLoaded(DBNames table) const;
  // Logs and throws when the table is not loaded. The reference stays with the version that was
  // current at the call: a later `Open` of the same table does not change it.
  const MasterTableFile& GetDatabase(DBNames table) const;

  // The forms that the named lookups are made of, for any table:
  //   data.Where<DBNames::m_item>({{&StructItem::category, 2}})
  template <DBNames TABLE>
  Rows<RecordOf<TABLE>> All() const {
    // An empty condition list rules out no row, so the whole table comes back.
    return Table<TABLE>().Where({});
  }
  template <DBNames TABLE>
  const RecordOf<TABLE>* Find(int key) const {
    // `KEY` is the one column that the traits name for this table, and the search counts on the
    // rows ascending in it. A table whose id repeats over several rows needs `Where` instead, as
    // this gives one row at most.
    return Table<TABLE>().FindByKey(TableTraits<TABLE>::KEY, key);
  }
  template <DBNames TABLE>
  Rows<RecordOf<TABLE>> Where(typename MasterTable<RecordOf<TABLE>>::Conditions conditions) const {
    // A row must meet each condition. With `{{&StructItem::category, 2}, {&StructItem::id, 7}}`,
    // for instance, a row of category 2 with another id is left out. No match gives empty rows,
    // not an error.
    return Table<TABLE>().Where(conditions);
  }
  template <DBNames TABLE>
  const RecordOf<TABLE>* First(typename MasterTable<RecordOf<TABLE>>::Conditions conditions) const {
    // Takes the earliest match in stored order, so when several rows fit, the order in the file
    // decides. Null when none fits.
    return Table<TABLE>().First(conditions);
  }

  // Characters.
  const StructCharacter* GetCharacter_ID(int characterID) const;
  const StructCharacterElement* GetCharacterElement_ID(int id) const;
  const StructCharacterJob* GetCharacterJob_ID(int characterJobID) const;
  Rows<StructCharacterJob> GetCharacterJob_All() const;
  const StructCharacterEquipmentLimit* GetCharacterEquipmentLimit_ID(int limitID) const;
  const StructCharacterGrowth* GetCharacterGrowth_ID(int id) const;
  const StructCharacterGuest* GetCharacterGuest_ID(int id) const;
  const StructDynamis* GetDynamis_CharacterID(int characterID) const;
  const StructDynamisDeckLimit* GetDynamisDeckLimit_ID(int id) const;
  // The suffix `_ID` does not promise a single row. Here many rows may share one growth id, so the
  // return type, not the name, tells whether to expect null or an empty list.
  Rows<StructDynamisGrowth> GetDynamisGrowth_ID(int id) const;
  const StructDynamisGuest* GetDynamisGuest_CharacterGuestID(int characterGuestID) const;
  const StructEffect* GetEffect_ID(int id) const;
  const StructIllust* GetIllust_ID(int illustID) const;
  const StructIllustBackground* GetIllustBackground_ID(int illustID) const;

  // Ability panels.
  const StructAbilityPanelControl* GetAbilityPanelControl_ID(int id) const;
  const StructAbilityPanelStartPoint* GetAbilityPanelStartPoint_ID(int id) const;
  // Filters on the id of the panel as a whole, which its rows share.
  Rows<StructAbilityPanel> GetAbilityPanel_ID(int abilityPanelID) const;
  const StructAbilityPanelEffect* GetAbilityPanelEffect_ID(int effectID) const;
  Rows<StructAbilityPanelLock> GetAbilityPanelLock_ID(int abilityPanelLockID) const;
  const StructAbilityPanelLockCondition* GetAbilityPanelLockCondition_ID(int conditionID) const;

  // Scenes. The lines of a scene come sorted by `no`; a seat that the file lacks throws.
  const StructScenarioMain* GetScenarioMain_ID(int scenarioID) const;
  const StructScenarioLimited* GetScenarioLimited_ID(int scenarioID) const;
  const StructScenarioRequestQuest* GetScenarioRequestQuest_ID(int scenarioID) const;
  const StructScenarioCharacterQuest* GetScenarioCharacterQuest_ID(int scenarioID) const;
  const StructScenarioEvent* GetScenarioEvent_ID(int scenarioID) const;
  const StructScenarioColabo* GetScenarioColabo_ID(int scenarioID) const;
  const StructScenarioCharacterExpedition* GetScenarioCharacterExpedition_ID(int scenarioID) const;
  const StructScenarioRequestExpedition* GetScenarioRequestExpedition_ID(int scenarioID) const;
  // The lookups by quest or expedition give the scenes in the order of the file; unlike the lines
  // of a scene they are not sorted afterwards.
  Rows<StructScenarioMain> GetScenarioMain_QuestID(int questID) const;
  Rows<StructScenarioLimited> GetScenarioLimited_QuestID(int questID) const;
  Rows<StructScenarioEvent> GetScenarioEvent_QuestID(int questID) const;
  Rows<StructScenarioCharacterQuest> GetScenarioCharacterQuest_QuestID(int questID) const;
  Rows<StructScenarioColabo> GetScenarioColabo_QuestID(int questID) const;
  Rows<StructScenarioRequestQuest> GetScenarioRequestQuest_QuestID(int questID) const;
  Rows<StructScenarioCharacterExpedition> GetScenarioCharacterExpedition_ExpeditionID(int expeditionID) const;
  Rows<StructScenarioRequestExpedition> GetScenarioRequestExpedition_ExpeditionID(int expeditionID) const;
  // `seatNo` picks which part of the table's file is read, and `scenarioID` then filters inside
  // it. A scenario id that the seat does not hold gives empty rows, while an absent seat throws,
  // so callers must treat the two cases differently.
  Rows<StructScenarioMainTalk> GetScenarioMainTalk_ScenarioID(int scenarioID, int seatNo) const;
  Rows<StructScenarioLimitedTalk> GetScenarioLimitedTalk_ScenarioID(int scenarioID, int seatNo) const;
  Rows<StructScenarioEventTalk> GetScenarioEventTalk_ScenarioID(int scenarioID, int seatNo) const;
  Rows<StructScenarioCharacterQuestTalk> GetScenarioCharacterQuestTalk_ScenarioID(int scenarioID, int seatNo) const;
  Rows<StructScenarioColaboTalk> GetScenarioColaboTalk_ScenarioID(int scenarioID, int seatNo) const;
  Rows<StructScenarioRequestQuestTalk> GetScenarioRequestQuestTalk_ScenarioID(int scenarioID, int seatNo) const;
  Rows<StructScenarioCharacterExpeditionTalk> GetScenarioCharacterExpeditionTalk_ScenarioID(int scenarioID,
                                                                                            int seatNo) const;
  Rows<StructScenarioRequestExpeditionTalk> GetScenarioRequestExpeditionTalk_ScenarioID(int scenarioID,
                                                                                        int seatNo) const;
  Rows<StructScenarioRequestTalk> GetScenarioRequestTalk_ScenarioID(int scenarioID, int seatNo) const;
  const StructScenarioKeyword* GetScenarioKeyword_ID(int keywordID) const;
  // Sorted by `no` like the scene lines, but this table has no seats, so it is filtered by the
  // character alone.
  Rows<StructScenarioCharacterJoinTalk> GetScenarioCharacterJoinTalk_CharacterID(int characterID) const;
  const StructScenarioGuest* GetScenarioGuest_ID(int id) const;
  const StructScenarioRequest* GetScenarioRequest_ID(int id) const;
  // Searches by the bar; answers rightly only as far as the stored rows ascend in `town_bar_id` too.
  const StructScenarioRequest* GetScenarioRequest_BarID(int barID) const;
  Rows<StructScenarioMain> GetScenarioMain() const;
  Rows<StructScenarioLimited> GetScenarioLimited() const;
  Rows<StructScenarioEvent> GetScenarioEvent() const;
  Rows<StructScenarioCharacterQuest> GetScenarioCharacterQuest() const;
  Rows<StructScenarioColabo> GetScenarioColabo() const;
  Rows<StructScenarioRequest> GetScenarioRequest() const;
  Rows<StructScenarioCharacterExpedition> GetScenarioCharacterExpedition() const;
  Rows<StructScenarioRequestExpedition> GetScenarioRequestExpedition() const;

  // Quests.
  const StructQuestDate* GetQuestDate_ChapterID(int id) const;
  const StructQuest* GetQuest_ID(int id) const;
  Rows<StructQuest> GetQuest_ChapterID(int chapterID) const;
  const StructQuestPart* GetQuestPart_ChapterID(int chapterID) const;
  // Gives one row by the table's key, whereas the next lookup gives all rows that share a chapter
  // id. Passing a chapter id here would compare it with the wrong column.
  const StructQuestChapter* GetQuestChapter_QuestID(int questID) const;
  Rows<StructQuestChapter> GetQuestChapter_ChapterID(int chapterID) const;
  Rows<StructQuestChapter> GetQuestChapter() const;
  Rows<StructQuestAct> GetQuestAct_QuestID(int questID) const;
  // The decoded tables themselves, for a caller that searches them by `quest_id` or `step_id`.
  const MasterTable<StructQuestAct>& GetQuestAct() const;
  // Takes no step id despite its name. The caller gets the whole table and makes its own search,
  // and the reference is bound to the version that was loaded at the call.
  const MasterTable<StructQuestActMap>& GetQuestActMap_StepID() const;
  Rows<StructQuestActMap> GetQuestActMap_MapID(int mapID) const;
  Rows<StructQuestActCondition> GetQuestActCondition_QuestID(int questID) const;
  Rows<StructQuestCondition> GetQuestCondition_QuestID(int questID) const;
  // The conditions that a character of at least the given level meets.
  Rows<StructQuestCondition> GetQuestCondition_CharacterID(int characterID, int characterLv) const;
  Rows<StructQuestTopImg> GetQuestTopImage_Type(int type) const;
  Rows<StructQuestFirstReward> GetQuestFirstReward_ID(int questID) const;

  // Quest skills. The two that throw never give null.
  const StructSkillQuest* GetSkillQuest_Attack(int attribute) const;  // Throws without a row.
  const StructSkillQuest* GetSkillQuest_skillID(int skillID) const;
  const StructSkillQuestLv* GetSkillQuestLv_skillID_LV(int skillID, int skillLV) const;   // Throws without a row.
  const StructSkillQuestLv* FindSkillQuestLv_skillID_LV(int skillID, int skillLV) const;  // Null without a row.
  const StructSkillQuestStatusAilment* GetSkillQuestStatusAilment_ID(int id) const;
  const StructSkillQuestEffectDetail* GetSkillQuestEffectDetail_ID(int id) const;

  // Memory stones.
  const StructQuestMemoryStone* GetQuestMemoryStone_ChapterID(int chapterID) const;
  // Gives rows, not one row: the `id` column is used here as a filter that several rows may match.
  Rows<StructQuestMemoryStoneControl> GetQuestMemoryStoneControl_ID(int id) const;

  // Battles.
  const StructEnemyGroup* GetEnemyGroup_ID(int enemyGroupID) const;
  Rows<StructEnemy> GetEnemy() const;
  const StructEnemy* GetEnemy_ID(int enemyID) const;
  const StructEnemyElement* GetEnemyElement_ID(int enemyElementID) const;
  const StructEnemyRageType* GetEnemyRageType_ID(int id) const;
  Rows<StructEnemyActionControl> GetEnemyActionControl_EnemyID(int enemyID) const;
  Rows<StructEnemyAction> GetEnemyAction_ID(int enemyActionID) const;
  const StructEnemySkill* GetEnemySkill_ID(int enemySkillID) const;
  Rows<StructQuestDropItem> GetDropItem_QuestID(int questID) const;
  Rows<StructBoostTurn> GetBoostTurn_ID(int boostID) const;
  Rows<StructBoostTurnDetail> GetBoostTurnDetail_ID(int boostDetailID) const;
  Rows<StructBoostTurnAction> GetBoostTurnAction_ID(int boostActionID) const;
  const StructBoostTurnEffect* GetBoostTurnEffect_ID(int id) const;

  // Items.
  const StructItem* GetItem_ID(int id) const;
  const StructItemMaterial* GetItemMaterial_ID(int id) const;
  const StructItemSign* GetItemSign_ID(int id) const;
  const StructItemAbilityPanel* GetItemAbilityPanel_ID(int id) const;
  const StructItemGuildGuardian* GetItemGuildGuardian_ID(int id) const;

  // Arena and guild.
  const StructGvgEntry* GetGvgEntry_ID(int id) const;
  Rows<StructGvgEntry> GetGvgEntry() const;
  const StructGuardian* GetGuardian_ID(int id) const;
  const StructSkillGvg* GetSkillGvg_ID(int skillID) const;
  // Null for a level that has no row, unlike `GetSkillQuestLv_skillID_LV`, so the result must be
  // checked.
  const StructSkillGvgLv* GetSkillGvgLv_ID_LV(int skillID, int skillLV) const;
  const StructSkillGvgPassive* GetSkillGvgPassive_ID(int skillID) const;
  const StructSkillGvgPassiveLv* GetSkillGvgPassiveLv_ID_LV(int skillID, int skillLV) const;
  Rows<StructGuildPhrase> GetGuildPhrase() const;
  const StructGuildPost* GetGuildPost_ID(int postID) const;
  const StructGuildShop* GetGuildShop_ID(int postID) const;
  Rows<StructGuildAuthority> GetGuildAuthority_ID(int postID) const;

  // Equipment.
  Rows<StructEquipmentWeapon> GetEquipmentWeapon() const;
  const StructEquipmentWeapon* GetEquipmentWeapon_ID(int id) const;
  Rows<StructEquipmentArmor> GetEquipmentArmor() const;
  const StructEquipmentArmor* GetEquipmentArmor_ID(int id) const;
  Rows<StructEquipmentAccessory> GetEquipmentAccessory() const;
  const StructEquipmentAccessory* GetEquipmentAccessory_ID(int id) const;
  Rows<StructEquipmentBonus> GetEquipmentBonus_ID(int id) const;
  const StructEquipmentMake* GetEquipmentMake_ID(int id) const;
  // Both values are needed, because the id of a piece of equipment is matched together with its
  // position.
  const StructEquipmentMake* GetEquipmentMake_EquipmentID(int equipmentID, int position) const;
  Rows<StructEquipmentMaterial> GetEquipmentMaterial_MakeID(int id) const;
  Rows<StructEquipmentMaterial> GetEquipmentMaterial_MaketerialID(int id) const;

  // Town.
  Rows<StructTownDate> GetTownDate_ID(int id) const;
  const StructTownEquipmentShop* GetTownEquipmentShop_ID(int id) const;
  const StructTownItemShop* GetTownItemShop_ID(int id) const;
  const StructTownBar* GetTownBar_ID(int id) const;
  const StructTownTradeShopTop* GetTownTradeShopTop_medalID(int medalID) const;
  // Reads the trade shop table and not the table of shop tops that the name suggests, hence the
  // different record type from the lookup above it.
  const StructTownTradeShop* GetTownTradeShopTop_ID(int id) const;
  Rows<StructScenarioTownEquipmentShopTalk> GetTownEquipmentShopTalk_All() const;
  Rows<StructScenarioTownItemShopTalk> GetTownItemShopTalk_All() const;
  Rows<StructScenarioTownBlacksmithShopTalk> GetTownBlacksmithShopTalk_All() const;
  Rows<StructScenarioTownBarTalk> GetTownBarTalk_All() const;
  Rows<StructScenarioTownTradeShopTalk> GetTownTradeShopTalk_All() const;

  // Titles and stamps.
  const StructTitle* GetTitle_ID(int titleType, int titleID) const;
  // Not the full list: only the stamps whose `timing` marks them as owned from the start.
  Rows<StructStamp> GetStamps() const;

  // Expeditions.
  const StructExpedition* GetExpedition_ID(int id) const;
  Rows<StructExpeditionSquare> GetExpeditionSquare_ID(int id) const;
  const StructExpeditionSquarePattern* GetExpeditionSquarePattern_ID(int id) const;
  const StructExpeditionSquareInfo* GetExpeditionSquareInfo_ID(int id) const;
  Rows<StructExpeditionStartPoint> GetExpeditionStartPoint_ID(int id) const;
  Rows<StructExpeditionReturnReward> GetExpeditionReturnReward_ID(int id) const;

  // Home and menus.
  const StructExpPot* GetExpPots(int id) const;
  // One row or null, although the name is plural.
  const StructInformationFeed* GetInformationFeed_ID(int id) const;
  const StructAchievement* GetAchievement_ID(int id) const;
  Rows<StructAchievement> GetAchievement_Category(int category) const;
  Rows<StructAchievementReward> GetAchievementReward_ID(int achievementID) const;
  // Matches `daysIndex` as stored, without shifting it, so the caller must count days the way the
  // table does.
  Rows<StructLoginBonusDetail> GetLoginBonusDetail(int loginBonusID, int daysIndex) const;
  Rows<StructLoginBonus> GetLoginBonus(int id) const;
  // These talks keep their stored order; only the scene lines and the join talk are sorted by
  // `no`.
  Rows<StructScenarioCharacterChatTalk> GetCharacterChatTalks(int characterID) const;
  Rows<StructScenarioLoginTalk> GetScenarioLoginTalks(int id) const;
  Rows<StructScenarioCharacterFlavor> GetScenarioCharacterFlavors(int characterID) const;
  Rows<StructBillingGoogle> GetBillingGoogle() const;
  Rows<StructBillingApple> GetBillingApple() const;
  Rows<StructHelpMain> GetHelpMain() const;
  Rows<StructHelpSub> GetHelpSub_MainID(int mainID) const;

 protected:
  // Takes ownership of an opened file and makes it the current one for the table. A derived class
  // can use it for a file that it has opened by itself. The file it replaces stays in `_files`.
  void Adopt(DBNames table, std::unique_ptr<MasterTableFile> file);
  // A lookup has found that the rows of an opened table cannot be read, and is about to throw.
  virtual void OnUnreadable(DBNames) const {}

 private:
  template <DBNames TABLE>
  const MasterTable<RecordOf<TABLE>>& Table() const {
    // The cast is not checked at run time. It holds only while the decoder builds each table with
    // the same record type that `TableTraits` names, so a change to one has to be made in the
    // other. It passes no seat, so tables split by seat must go through `LinesOf`.
    return static_cast<const MasterTable<RecordOf<TABLE>>&>(Decoded(TABLE));
  }
  // Without a seat the key names the table's single set of rows; with one it names that seat's
  // rows. A `MasterDataError` from the file is thrown again with the key in front of its message,
  // so that the log tells which part failed.
  const MasterTableBase& Decoded(DBNames table, std::optional<int> seat = std::nullopt) const;
  // Serves every talk table that has seats, which works because they share the record type
  // `SceneLine`.
  Rows<SceneLine> LinesOf(DBNames table, int scenarioID, int seatNo) const;

  // Indexed by `ToInt(table)`; null means not loaded. The pointers do not own anything: each one
  // points at an element of `_files`, so nothing may be removed from that list while a slot still
  // refers to it.
  std::array<const MasterTableFile*, MASTER_TABLE_COUNT> _dbList{};
  // Replaced and closed files are kept too, because screens may still hold their rows.
  std::vector<std::unique_ptr<MasterTableFile>> _files;
};

}  // namespace VL
