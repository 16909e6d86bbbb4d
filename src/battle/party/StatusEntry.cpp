/*
 * Turns the buffs and ailments of a combatant into entries of one shape for display. A buff
 * supplies its own texts, while an ailment takes them from its master row. For a whole combatant,
 * the status headers set the order, and each header leads to the record that is then converted by
 * the matching overload.
 */
#include "battle/party/StatusEntry.h"

#include <algorithm>

#include "assets/AssetPaths.h"
#include "master/DBManager.h"
#include "player/RequiredRow.h"
#include "player/combat/QuestCharacterParam.h"
#include "ui/ColorUtils.h"

namespace VL {
namespace {

constexpr int MAX_ENTRIES = 99;

/// A debuff's value is positive too, so its type tells it from a buff.
bool Weakens(const QuestBuffParam& buff) {
  using enum ESkillType;
  // A value under 1 settles it whatever the type: 0.8 makes a debuff even of a type that is not
  // listed here.
  return buff.BUFF_VALUE < 1 || buff.BUFF_TYPE == ATTACK_DEBUFF || buff.BUFF_TYPE == DEFENSE_DEBUFF ||
         buff.BUFF_TYPE == SUPPORT_DEBUFF;
}

// The list must hold a status with the header's INDEX, because the result of the search is
// dereferenced directly.
template <class Status>
StatusEntry EntryOf(const std::vector<Status>& list, const Header& header) {
  return StatusEntry::Of(*std::ranges::find(list, header.INDEX, [](const Status& s) { return s.HEADER.INDEX; }));
}

}  // namespace

StatusEntry StatusEntry::Of(const QuestBuffParam& buff) {
  return {.kind = Weakens(buff) ? Kind::Debuff : Kind::Buff,
          .iconPath = AssetPaths::GetElement(buff.BUFF_ELEMENT, buff.BUFF_TYPE),
          .name = buff.GetBuffName(),
          .description = buff.GetBuffName(),
          .turn = buff.BUFF_TURN};
}

StatusEntry StatusEntry::Of(const QuestAilment& ailment) {
  const auto& row = RequiredRow(DBManager::Inst().GetSkillQuestStatusAilment_ID(ailment.ID),
                                "m_skill_quest_status_ailment", ailment.ID);
  return {.kind = Kind::Ailment,
          .iconPath = AssetPaths::GetAliment(ailment.TYPE),
          .name = row.name,
          .description = row.description,
          .turn = ailment.TURN};
}

std::vector<StatusEntry> StatusEntry::AllOf(const QuestCharacterParam& combatant) {
  std::vector<StatusEntry> entries;
  for (const Header& header : combatant.GetStatus(MAX_ENTRIES)) {
    // INDEX is looked up only in the list that MODE selects, and every mode other than BUFF is
    // taken for an ailment.
    entries.push_back(header.MODE == Header::BUFF ? EntryOf(combatant.BUFF_LIST, header)
                                                  : EntryOf(combatant.AILMENT_LIST, header));
  }
  return entries;
}

Color StatusEntry::GroundColor() const {
  switch (kind) {
    case Kind::Buff: return ColorUtils::BuffColor;
    case Kind::Debuff: return ColorUtils::DebuffColor;
    case Kind::Ailment: return Color::WHITE.WithAlpha(0);
  }
  // Reached only by a value outside the enum, as each kind returns above.
  return {};
}

}  // namespace VL
