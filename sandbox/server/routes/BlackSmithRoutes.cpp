#include <string>

#include "master/Enums.h"
#include "sandbox/server/Records.h"
#include "sandbox/server/Rewards.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

using enum EEquipmentType;

/// A recipe of this kind may be made once the player has reached the level that it names.
constexpr int RELEASE_BY_LEVEL = 1;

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
      targets.push_back({{std::to_string(recipe.at("equipment_id").get<int>()), IsReleased(call, recipe)}});
    }
    if (!targets.empty()) upgrades[std::to_string(piece.at("id").get<int>())] = targets;
  }
  return upgrades;
}

void ShowForge(Call& call) {
  call.reply["upgrade_weapon_by_user_weapon_id"] = UpgradesOf(call, WEAPON);
  call.reply["upgrade_armor_by_user_armor_id"] = UpgradesOf(call, ARMOR);
  call.reply["user_item_material"] = StocksOf(call, "user_item_material");
  call.reply["user_item_sign"] = StocksOf(call, "user_item_sign");
}

const Routes ROUTES = {{"/town_black_smith_shop/index", ShowForge}};

}  // namespace
}  // namespace VL::Sandbox
