/*
 * Shows an enemy's numbers as gauges and its buffs as icons. The gauge setters turn a value and
 * its maximum into a rate from 0 to 1 and slide the fill there. Icons come from a table by buff
 * type. The values are not kept, so the caller has to pass them again after a change.
 */
#include "battle/stage/PartsEnemyStatus.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/stage/Gauges.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "master/Enums.h"
#include "player/combat/QuestBuffParam.h"
#include "ui/ColorUtils.h"

namespace VL {
namespace {

const RegisterComponent<PartsEnemyStatus> REGISTRATION("PartsEnemyStatus");

struct IconData {
  ESkillType type;
  const char* iconName;
  Color iconColor;
};

// A buff and its debuff share a picture and differ in colour.
constexpr IconData BUFF_ICONS[] = {
    {ESkillType::ATTACK_BUFF, "icon_strength", ColorUtils::BuffColor},
    {ESkillType::ATTACK_DEBUFF, "icon_strength", ColorUtils::DebuffColor},
    {ESkillType::DEFENSE_BUFF, "icon_defense", ColorUtils::BuffColor},
    {ESkillType::DEFENSE_DEBUFF, "icon_defense", ColorUtils::DebuffColor},
    {ESkillType::SUPPORT_BUFF, "icon_magic_strength", ColorUtils::BuffColor},
    {ESkillType::SUPPORT_DEBUFF, "icon_magic_strength", ColorUtils::DebuffColor},
};

// Null for a type that the table lacks; SetStatusIcon then hides the slot.
const IconData* IconOf(const QuestBuffParam& buff) {
  const auto* icon = std::ranges::find(BUFF_ICONS, static_cast<ESkillType>(buff.BUFF_TYPE), &IconData::type);
  return icon == std::end(BUFF_ICONS) ? nullptr : icon;
}

}  // namespace

void PartsEnemyStatus::Bind(Binder& children) {
  children(_hpBase, "hpBase")(_hpGauge, "hpGauge")(_stunGauge, "stunGauge");
  children(_rageColorGauge, "rageColorGauge")(_rageIconGauge, "rageIconGauge");
  // The slot filled first belongs to the nodes numbered 2, so the numbers run against the order of
  // the array.
  children(_stateSlots[0].background, "stateIconBG2")(_stateSlots[0].icon, "stateIcon2");
  children(_stateSlots[1].background, "stateIconBG1")(_stateSlots[1].icon, "stateIcon1");
}

void PartsEnemyStatus::SetHP(int hp, int max_hp) {
  const float rate = Gauges::Rate(hp, max_hp);
  // The limit itself counts as red: 30 of 100 is red, 31 is not. A maximum of 0 gives the rate 0
  // and so red as well.
  const bool isHealthy = rate > Gauges::RED_GAUGE_VALUE;
  Gauges::Move(_hpGauge, rate);
  _hpGauge->LoadSprite(isHealthy ? "Textures/common/status/enemy_hp_bar_1" : "Textures/common/status/enemy_hp_bar_2");
  _hpBase->LoadSprite(isHealthy ? "Textures/common/status/enemy_bar_bg_2" : "Textures/common/status/enemy_bar_bg_1");
}

void PartsEnemyStatus::SetStun(int stun, int max_stun) { Gauges::Move(_stunGauge, Gauges::Rate(stun, max_stun)); }

void PartsEnemyStatus::SetRage(int rage, int max_rage) {
  for (const Ref<Image>& gauge : {_rageColorGauge, _rageIconGauge}) Gauges::Move(gauge, Gauges::Rate(rage, max_rage));
}

void PartsEnemyStatus::SetStatusIcon(const std::vector<QuestBuffParam>& statusList) {
  for (size_t i = 0; i < _stateSlots.size(); ++i) {
    const StateSlot& slot = _stateSlots[i];
    // A slot follows its place in the list. If the first buff has no icon, the first slot stays
    // hidden and the second buff does not move up; buffs from the third on are not shown.
    const IconData* icon = i < statusList.size() ? IconOf(statusList[i]) : nullptr;
    slot.background->SetActive(icon != nullptr);
    if (!icon) continue;
    slot.background->LoadSprite(fmt::format("Textures/common/status/{}_2", icon->iconName));
    slot.icon->LoadSprite(fmt::format("Textures/common/status/{}_1", icon->iconName));
    slot.icon->SetColor(icon->iconColor);
  }
}

}  // namespace VL
