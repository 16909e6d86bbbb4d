/*
 * Changes what a character wears, proposes a loadout, locks pieces and makes room for more of
 * them. The first two build on `Wearer`, which turns away a character who is on an expedition and
 * decides whether a piece fits beside others. Who wears what is held only in the link table, one
 * row for each filled slot, so equipping means removing the character's rows and writing new ones.
 * A proposal writes nothing.
 */
#include <algorithm>

#include "master/ExStructs.h"
#include "master/MasterData.h"
#include "sandbox/server/Records.h"
#include "sandbox/server/Rewards.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

using enum EEquipmentType;

constexpr char LINKS[] = "user_character_equipment";
constexpr int STONES_PER_EXTENSION = 25;
constexpr int ROOM_PER_EXTENSION = 5;
constexpr int MAX_ROOM = 500;

/// A character who is being equipped.
class Wearer {
 public:
  // Every route that builds a `Wearer` is refused here if the character is away, so the methods
  // need not ask again about the character itself.
  explicit Wearer(Call& call) : _call(call), _id(call.request.Int("character_id")) {
    if (IsAway(_id)) Refuse("遠征中のキャラクターの装備は変更できません。");
  }

  int Id() const { return _id; }

  int SlotCount(EEquipmentType type) const {
    // A weapon has one slot for everybody; the other kinds depend on the limit row of the
    // character.
    if (type == WEAPON) return 1;
    const Json& limit = _call.master.Get("m_character_equipment_limit", Row().character_equipment_limit_id);
    return limit.at(type == ARMOR ? "armor_num" : "accessory_num");
  }

  // The master row behind an owned piece. Several owned pieces can lead to the same row.
  const Json& RowOf(EEquipmentType type, int pieceId) const {
    const auto& kind = EquipmentKind::Of(type);
    const Json& piece = _call.account.Get(kind.table, {{"id", pieceId}});
    return _call.master.Get(kind.masterTable, piece.at(kind.masterIdColumn).get<int>());
  }

  /// 0 for nobody.
  int WearerOf(EEquipmentType type, int pieceId) const {
    const Json* link = _call.account.Find(LINKS, {{"category", ToInt(type)}, {"user_equipment_id", pieceId}});
    return link ? link->at("character_id").get<int>() : 0;
  }

  /// `beside` are the pieces of that kind in its other slots.
  bool CanWear(EEquipmentType type, int pieceId, const std::vector<int>& beside) const {
    // A piece on a character who is away cannot be taken. One that is worn by somebody at home
    // passes this check.
    if (const int wearer = WearerOf(type, pieceId); wearer != 0 && IsAway(wearer)) return false;
    const Json& row = RowOf(type, pieceId);
    const bool isWornOnce = SafeLoad<int>(row, "overlap_cap") == 1;
    const auto clashes = [&](int other) {
      // The same piece cannot fill two slots. Two copies clash only if their kind may be worn
      // once, which is seen by comparing the addresses of their master rows; this relies on `Get`
      // handing out the stored row and not a copy.
      return other == pieceId || (other != 0 && isWornOnce && &RowOf(type, other) == &row);
    };
    if (std::ranges::any_of(beside, clashes)) return false;
    // Armor and accessories are limited by sex, weapons by the weapon type of the character's job.
    if (type != WEAPON) return ExStructCharacter::IsSex(Row(), row.at("sex_cap"));
    return row.at("category") == _call.master.Get("m_character_job", Row().character_job_id).at("weapon_type");
  }

 private:
  const StructCharacter& Row() const { return *_call.master.Typed().GetCharacter_ID(_id); }
  bool IsAway(int characterId) const {
    return _call.account.Get("user_character", {{"character_id", characterId}}).at("is_in_expedition") != 0;
  }

  Call& _call;
  int _id;
};

void EquipCharacter(Call& call) {
  const Wearer wearer(call);
  const std::vector<int> ids = call.request.Ints("user_equipment_ids");
  // All slots are emptied first, since a 0 in the list writes nothing and the old piece would
  // otherwise stay in that slot.
  RemoveRows(call.account.Table(LINKS), {{"character_id", wearer.Id()}});
  auto next = ids.begin();
  for (const EEquipmentType type : {WEAPON, ARMOR, ACCESSORY}) {
    // Begun anew for each kind, because weapons, armor and accessories have tables of their own
    // and their IDs may coincide.
    std::vector<int> worn;
    // The list runs through weapon, armor and accessory slots in turn. With two armor slots, [7,
    // 0, 9, 4] gives weapon 7, an empty first armor slot, armor 9 in the second, and accessory 4.
    // A list that ends early leaves the rest empty.
    for (int slot = 1; slot <= wearer.SlotCount(type) && next != ids.end(); ++slot) {
      const int pieceId = *next++;
      if (pieceId == 0) continue;
      if (!wearer.CanWear(type, pieceId, worn)) Refuse("装備できないものが含まれています。");
      Equip(call, wearer.Id(), type, slot, pieceId);
      worn.push_back(pieceId);
    }
  }
  call.reply[LINKS] = SelectRows(call.account.Table(LINKS), {{"character_id", wearer.Id()}});
}

/// The rarest pieces that nobody else wears.
std::vector<int> BestPieces(Call& call, const Wearer& wearer, EEquipmentType type) {
  std::vector<int> spare;
  for (const Json& piece : call.account.Table(EquipmentKind::Of(type).table)) {
    const int wornBy = wearer.WearerOf(type, piece.at("id"));
    if (wornBy == 0 || wornBy == wearer.Id()) spare.push_back(piece.at("id"));
  }
  // Rarity is negated to put the rarest first; among equals the lower ID wins, so the same stock
  // gives the same proposal.
  std::ranges::sort(spare, {}, [&](int id) { return std::pair(-wearer.RowOf(type, id).at("rarity").get<int>(), id); });

  std::vector<int> best;
  for (const int id : spare) {
    // Each candidate is tested beside those already chosen, so a second copy of a piece that may
    // be worn once is passed over.
    if (wearer.CanWear(type, id, best)) best.push_back(id);
  }
  // Cuts the list to the slots there are, or fills it up with 0, which equipping reads as an empty
  // slot.
  best.resize(wearer.SlotCount(type));
  return best;
}

void ProposeLoadout(Call& call) {
  const Wearer wearer(call);
  call.reply["user_weapon_ids"] = BestPieces(call, wearer, WEAPON);
  call.reply["user_armor_ids"] = BestPieces(call, wearer, ARMOR);
  call.reply["user_accessory_ids"] = BestPieces(call, wearer, ACCESSORY);
}

const EquipmentKind& RequestedKind(const Call& call) {
  return EquipmentKind::Of(static_cast<EEquipmentType>(call.request.Int("category")));
}

void LockPiece(Call& call) {
  const char* table = RequestedKind(call).table;
  Json& piece = call.account.Get(table, {{"id", call.request.Int("user_equipment_id")}});
  // Any status but 0 locks the piece.
  piece["is_locked"] = call.request.Int("status") == 0 ? 0 : 1;
  call.reply[table] = piece;
}

void ExtendPossession(Call& call) {
  // Armor and accessories share one limit; weapons have their own.
  const char* limit = RequestedKind(call).type == WEAPON ? "max_weapon_possession_num" : "max_armor_possession_num";
  if (call.account.Status().at(limit).get<int>() >= MAX_ROOM) Refuse("これ以上拡張できません。");
  SpendStones(call, STONES_PER_EXTENSION);
  AddTo(call.account.Status(), limit, ROOM_PER_EXTENSION);
}

const Routes ROUTES = {{"/character/equip", EquipCharacter},
                       {"/character/equip_auto", ProposeLoadout},
                       {"/equipment/lock_equipment", LockPiece},
                       {"/equipment/extend_possession", ExtendPossession}};

}  // namespace
}  // namespace VL::Sandbox
