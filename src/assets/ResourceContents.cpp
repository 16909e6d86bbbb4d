/*
 * Turns a category and an id into what is needed to show the thing. GetContentData picks the
 * master table, Required insists on the record, and a chain of templates fills the result: Plain
 * sets texts and picture, Stored adds the box rank, Rated the rarity, and Equipment swaps the
 * picture. The templates read fields by name, so unrelated record types can share them.
 * Characters, memory stones and fixed currencies are put together separately.
 */
#include "assets/ResourceContents.h"

#include <map>
#include <stdexcept>

#include "assets/AssetPaths.h"
#include "base/Strings.h"
#include "master/DBManager.h"
#include "master/Enums.h"
#include "master/Records.h"

namespace VL {
namespace {

using Data = ResourceContents::ResourceContentData;

constexpr const char* MEMORY_STONE_NAME = "メモリーストーン";
/// The picture of a memory stone's piece lies this far after the stone's own.
constexpr int PIECE_ILLUST_OFFSET = 10;
constexpr int PLAYER_TITLE_TYPE = 1;
constexpr int GUILD_TITLE_TYPE = 2;

// A missing record becomes an exception reading "label:id", such as "MATERIAL:7", so callers can
// use the reference without a null check.
template <class Record>
const Record& Required(const Record* record, std::string_view label, int id) {
  if (!record) throw std::runtime_error(fmt::format("{}:{}", label, id));
  return *record;
}

template <class Record>
Data Plain(const Record& record) {
  return {record.name, AssetPaths::GetItemPath(record.illust_id), record.description};
}

template <class Record>
Data Stored(const Record& record) {
  Data data = Plain(record);
  data.box_rank = record.box_rank;
  return data;
}

template <class Record>
Data Rated(const Record& record) {
  Data data = Stored(record);
  data.rarity = record.rarity;
  return data;
}

// The path set by Plain is overwritten, because equipment pictures lie under their own prefix.
template <class Record>
Data Equipment(const Record& record) {
  Data data = Rated(record);
  data.spritePath = AssetPaths::PATH_EQUIPMENT + std::to_string(record.illust_id);
  return data;
}

// A missing character gives the "No Data" defaults instead of an exception. When only the
// illustration record is missing, picture and rarity are set while name and description stay "No
// Data".
Data Character(int id) {
  Data data;
  const auto* character = DBManager::Inst().GetCharacter_ID(id);
  if (!character) return data;
  data.spritePath = AssetPaths::GetCharacterIconFace(character->illust_id, 1);
  data.rarity = character->rarity;
  if (const auto* illust = DBManager::Inst().GetIllust_ID(character->illust_id)) {
    data.name = illust->name;
    data.description = illust->character_voice;
  }
  return data;
}

// The id is a chapter's: the name comes from the quest part, the picture and rarity from the
// stone. A piece uses the same two records; if the stone's picture is 40, the piece's is 40 + 10 =
// 50.
Data MemoryStone(int id, bool isPiece) {
  const auto& part = Required(DBManager::Inst().GetQuestPart_ChapterID(id), "MEMORY_STONE (chapter)", id);
  const auto& stone = Required(DBManager::Inst().GetQuestMemoryStone_ChapterID(id), "MEMORY_STONE (memory_stone)", id);
  const std::string& name = part.chapter_name;
  return {isPiece ? Strings::Replace(name, MEMORY_STONE_NAME, "カケラ") : name,
          AssetPaths::GetItemPath(stone.illust_id + (isPiece ? PIECE_ILLUST_OFFSET : 0)), MEMORY_STONE_NAME,
          stone.rarity};
}

Data Title(int type, int id) { return Plain(Required(DBManager::Inst().GetTitle_ID(type, id), "GUILD_TITLE", id)); }

}  // namespace

Data ResourceContents::GetContentData(EItemCategory itemCategory, int id) {
  using enum EItemCategory;
  const DBManager& master = DBManager::Inst();
  // These categories share one item table, so the test relies on the enum keeping them together
  // between NORMAL_ITEM and MEDAL. The error label is the category's number.
  if (itemCategory >= NORMAL_ITEM && itemCategory <= MEDAL) {
    return Stored(Required(master.GetItem_ID(id), GetTypes({itemCategory}), id));
  }
  switch (itemCategory) {
    case MATERIAL: return Rated(Required(master.GetItemMaterial_ID(id), "MATERIAL", id));
    case EQUIPMENT_WEAPON: return Equipment(Required(master.GetEquipmentWeapon_ID(id), "EQUIPMENT_WEAPON", id));
    case EQUIPMENT_ARMOR: return Equipment(Required(master.GetEquipmentArmor_ID(id), "EQUIPMENT_ARMOR", id));
    case EQUIPMENT_ACCESSORY:
      return Equipment(Required(master.GetEquipmentAccessory_ID(id), "EQUIPMENT_ACCESSORY", id));
    case EQUIPMENT_SIGN: return Rated(Required(master.GetItemSign_ID(id), "EQUIPMENT_SIGN", id));
    case APP_ITEM: return Rated(Required(master.GetItemAbilityPanel_ID(id), "APP_ITEM", id));
    case GUILD_GUARDIAN: return Plain(Required(master.GetItemGuildGuardian_ID(id), "GUILD_GUARDIAN", id));
    case CHARACTER: return Character(id);
    case MEMORY_STONE:
    case MEMORY_STONE_PIECE: return MemoryStone(id, itemCategory == MEMORY_STONE_PIECE);
    case RECORD: return Title(PLAYER_TITLE_TYPE, id);
    case GUILD_TITLE: return Title(GUILD_TITLE_TYPE, id);
    // From here to GUILD_MONEY no master record is read: the id is ignored, and rarity and box
    // rank stay 0.
    case AP_HEAL_VALUE:
      return {"APの欠片", AssetPaths::GetItemPath(ItemIllustID_APPiece), "５つ集めることでAPの最大値が上昇する。"};
    case CRYSTAL:
      return {"聖錬石", AssetPaths::GetItemPath(ItemIllustID_Stone),
              "錬金の奥義を秘めたマナの結晶体。新たな出会いの呼び水となる、幸運の象徴。"};
    case MONEY: return {"DEL", AssetPaths::GetItemPath(ItemIllustID_Del), "DEL"};
    case GUILD_MONEY: return {"ギルドコイン", AssetPaths::GetItemPath(ItemIllustID_GuildCoin), "ギルドコイン"};
    // An unknown category is not an error, and neither is an unknown number cast by the overload
    // below: both show "No Data" without a picture.
    default: return {};
  }
}

Data ResourceContents::GetContentData(int itemCategory, int resourceID) {
  return GetContentData(static_cast<EItemCategory>(itemCategory), resourceID);
}

// No separator is put in: categories 3 and 12 give "312", and an empty list gives an empty text.
std::string ResourceContents::GetTypes(const std::vector<EItemCategory>& categories) {
  std::string types;
  for (const EItemCategory category : categories) types += std::to_string(static_cast<int>(category));
  return types;
}

std::string ResourceContents::GetSignName(ECharacterStatus eCharacterStatus) {
  using enum ECharacterStatus;
  static const std::map<ECharacterStatus, std::string> NAMES = {{HP, "hp"},
                                                                {ST, "st"},
                                                                {ATTACK, "strength"},
                                                                {DEFENCE, "defense"},
                                                                {MAGIC_ATTACK, "magic_strength"},
                                                                {MAGIC_DEFENCE, "magic_defense"}};
  return NAMES.contains(eCharacterStatus) ? NAMES.at(eCharacterStatus) : "";
}

}  // namespace VL
