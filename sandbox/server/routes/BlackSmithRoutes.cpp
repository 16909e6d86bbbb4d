/*
 * Serves the smithy: it forges a piece of equipment into another one, adds rune slots, and sets or
 * removes runes. Each route finds the tables and columns for weapons or armor through
 * `EquipmentKind`, so the same code handles both. Forging replaces the owned piece by one with a
 * new ID, which is why the links to its wearer and its runes are dealt with by hand. The rune
 * routes keep the piece and change only its slots. Costs are taken through `Spend` and `SpendGold`
 * as each route goes along.
 */
#include <string>

#include "master/Enums.h"
#include "sandbox/server/Records.h"
#include "sandbox/server/Rewards.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

using enum EEquipmentType;

/// The stone that opens a rune slot, and the one that a removal costs per rune.
constexpr int BLACK_SIGN = 1;
// Removing runes from three slots costs three of these.
constexpr int WHITE_SIGN = 2;
/// A recipe of this kind may be made once the player has reached the level that it names.
constexpr int RELEASE_BY_LEVEL = 1;

// A recipe with any other kind of release counts as open. With a `release_id` of 20, a player of
// level 19 is held back and one of level 20 is not.
bool IsReleased(const Call& call, const Json& recipe) {
  if (SafeLoad<int>(recipe, "release_type") != RELEASE_BY_LEVEL) return true;
  return SafeLoad<int>(call.account.Status(), "lv") >= SafeLoad<int>(recipe, "release_id");
}

/// For each owned piece that a recipe starts from, the pieces that it can become: {"12": [{"1003": true}]}.
Json UpgradesOf(const Call& call, EEquipmentType type) {
  const EquipmentKind& kind = EquipmentKind::Of(type);
  Json upgrades = Json::object();
  for (const Json& piece : call.account.Table(kind.table)) {
    Json targets = Json::array();
    for (const Json& recipe : call.master.Where(
             "m_equipment_make",
             {{"equipment_position", ToInt(type)}, {"base_equipment_id", piece.at(kind.masterIdColumn)}})) {
      // A recipe that is not yet released is listed too, with false, so the client can tell it
      // from one that does not exist.
      targets.push_back({{std::to_string(recipe.at("equipment_id").get<int>()), IsReleased(call, recipe)}});
    }
    // Pieces that lead nowhere get no entry instead of an empty one.
    if (!targets.empty()) upgrades[std::to_string(piece.at("id").get<int>())] = targets;
  }
  return upgrades;
}

// Only reads: nothing is spent or changed by looking at the forge.
void ShowForge(Call& call) {
  call.reply["upgrade_weapon_by_user_weapon_id"] = UpgradesOf(call, WEAPON);
  call.reply["upgrade_armor_by_user_armor_id"] = UpgradesOf(call, ARMOR);
  call.reply["user_item_material"] = StocksOf(call, "user_item_material");
  call.reply["user_item_sign"] = StocksOf(call, "user_item_sign");
}

/// The piece is consumed and the new one takes its place, in its wearer's slot too.
void Upgrade(Call& call) {
  const Json& recipe = call.master.Get("m_equipment_make", call.request.Int("id"));
  const auto type = static_cast<EEquipmentType>(recipe.at("equipment_position").get<int>());
  // The position comes from the recipe's row, and only these two kinds can be forged here.
  if (type != WEAPON && type != ARMOR) Refuse("この装備は鍛錬できません。");
  const EquipmentKind& kind = EquipmentKind::Of(type);
  const int baseID = call.request.Int("base_user_equipment_id");
  const Json& base = call.account.Get(kind.table, {{"id", baseID}});
  // The client names the recipe and the piece separately, so they have to be matched: a recipe
  // made for one base must not use up a different one.
  if (base.at(kind.masterIdColumn) != recipe.at("base_equipment_id")) Refuse("この装備は鍛錬できません。");
  if (!IsReleased(call, recipe)) Refuse("まだ鍛錬できません。");

  // The payment comes after all the checks on the recipe and the piece, and before the piece is
  // touched.
  SpendGold(call, recipe.at("price").get<int>());
  for (const Json& material : call.master.Where("m_equipment_material", "equipment_make_id", recipe.at("id"))) {
    Spend(call, {EItemCategory::MATERIAL, material.at("material_id"), material.at("material_num")});
  }
  const Json* link =
      call.account.Find("user_character_equipment", {{"category", ToInt(type)}, {"user_equipment_id", baseID}});
  // Wearer and slot are copied out now, because the row behind `link` is removed just below. 0
  // stands for a piece that nobody wears.
  const int wearer = link ? link->at("character_id").get<int>() : 0;
  const int slotNo = link ? link->at("slot_no").get<int>() : 0;
  RemoveRows(call.account.Table("user_character_equipment"),
             {{"category", ToInt(type)}, {"user_equipment_id", baseID}});
  // The runes of the old piece go with it. Left in place, their rows would belong to a piece that
  // is gone.
  RemoveRows(call.account.Table(kind.signTable), {{kind.signOwnerColumn, baseID}});
  RemoveRows(call.account.Table(kind.table), {{"id", baseID}});

  const Json& made = AddEquipment(call, kind.category, recipe.at("equipment_id"));
  // The new piece has an ID of its own, which the wearer's link and the reply must use from here
  // on.
  const int madeID = made.at("id");
  if (wearer != 0) {
    // The new piece goes into the very slot that the old one left, so the character does not end
    // up with a gap.
    Equip(call, wearer, type, slotNo, madeID);
    call.reply["user_character_equipment"] =
        *call.account.Find("user_character_equipment", {{"category", ToInt(type)}, {"user_equipment_id", madeID}});
  }
  call.reply[kind.table] = *call.account.Find(kind.table, {{"id", madeID}});
  // Worked out again, because the old piece is gone and the new one may itself be the base of
  // further recipes.
  call.reply["upgrade_weapon_by_user_weapon_id"] = UpgradesOf(call, WEAPON);
  call.reply["upgrade_armor_by_user_armor_id"] = UpgradesOf(call, ARMOR);
  call.Include("user_status");
}

// The kind that the request names, held to weapons and armor. An accessory is refused here, before
// any of the rune routes looks up a piece.
const EquipmentKind& RunedKind(const Call& call) {
  const auto type = static_cast<EEquipmentType>(call.request.Int("category"));
  if (type != WEAPON && type != ARMOR) Refuse("この装備には刻印できません。");
  return EquipmentKind::Of(type);
}

void ExtendSignSlot(Call& call) {
  const EquipmentKind& kind = RunedKind(call);
  Json& piece = call.account.Get(kind.table, {{"id", call.request.Int("user_equipment_id")}});
  const Json& row = call.master.Get(kind.masterTable, piece.at(kind.masterIdColumn).get<int>());
  // The limit belongs to the kind of piece, the number of slots to the single piece. With a limit
  // of 3, a piece with 2 slots gets one more and a piece with 3 is refused before the stone is
  // spent.
  if (SafeLoad<int>(piece, "slot_num") >= SafeLoad<int>(row, "max_sign_num")) Refuse("これ以上刻印数を増やせません。");
  Spend(call, {EItemCategory::EQUIPMENT_SIGN, BLACK_SIGN, 1});
  AddTo(piece, "slot_num", 1);
  call.reply[kind.table] = piece;
}

/// Each rune set costs one of it and its price in gold. What was in the slot before is lost.
void Enchant(Call& call) {
  const EquipmentKind& kind = RunedKind(call);
  const int pieceID = call.request.Int("user_equipment_id");
  const std::vector<int> slots = call.request.Ints("slot_no_list");
  const std::vector<int> signs = call.request.Ints("sign_id_list");
  // The two lists belong together by position: slots [1, 3] with runes [5, 8] put rune 5 into slot
  // 1 and rune 8 into slot 3. Lists of different lengths could not be paired.
  if (slots.empty() || slots.size() != signs.size()) Refuse("刻印の指定が正しくありません。");
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Json& rune = call.master.Get("m_item_sign", signs[i]);
    // These two are the means to open slots and to remove runes, and share the table with the real
    // runes.
    if (signs[i] == BLACK_SIGN || signs[i] == WHITE_SIGN) Refuse("この刻印は刻めません。");
    // A rune with this cap may be on a piece only once. The whole piece is searched, not just the
    // slot that is being set.
    if (SafeLoad<int>(rune, "over_lap_cap") == 1 &&
        call.account.Find(kind.signTable, {{kind.signOwnerColumn, pieceID}, {"sign_id", signs[i]}})) {
      Refuse("この刻印は1つの装備に1つまでです。");
    }
    Spend(call, {EItemCategory::EQUIPMENT_SIGN, signs[i], 1});
    SpendGold(call, SafeLoad<int>(rune, "price"));
    SetSign(call, kind.type, pieceID, slots[i], signs[i]);
  }
  call.reply[kind.table] = *call.account.Find(kind.table, {{"id", pieceID}});
  call.reply[kind.signTable] = SelectRows(call.account.Table(kind.signTable), {{kind.signOwnerColumn, pieceID}});
  call.Include("user_status");
}

void RemoveSign(Call& call) {
  const EquipmentKind& kind = RunedKind(call);
  const int pieceID = call.request.Int("user_equipment_id");
  const std::vector<int> slots = call.request.Ints("slot_no_list");
  if (slots.empty()) Refuse("解除する刻印を選んでください。");
  for (const int slot : slots) {
    // Checked before the payment, so that no stone is spent on a slot that has no rune.
    if (!call.account.Find(kind.signTable, {{kind.signOwnerColumn, pieceID}, {"slot_no", slot}})) {
      Refuse("この枠には刻印がありません。");
    }
    Spend(call, {EItemCategory::EQUIPMENT_SIGN, WHITE_SIGN, 1});
    // Rune 0 empties the slot.
    SetSign(call, kind.type, pieceID, slot, 0);
  }
  call.reply[kind.table] = *call.account.Find(kind.table, {{"id", pieceID}});
  call.Include("user_status");
}

const Routes ROUTES = {{"/town_black_smith_shop/index", ShowForge},
                       {"/equipment/upgrade", Upgrade},
                       {"/equipment/extend_sign_slot", ExtendSignSlot},
                       {"/equipment/enchant", Enchant},
                       {"/equipment/remove_sign", RemoveSign}};

}  // namespace
}  // namespace VL::Sandbox
