/*
 * Turns screens into names and back through one table, in which a name's position is the number of
 * its enum value. Both directions rely on that order; a failed lookup gives "INVALID" one way and
 * an empty optional the other.
 */
#include "base/EUINames.h"

#include <iterator>

namespace VL {
namespace {

// A new screen needs its name at the same position as in the enum. A swapped pair would still
// compile, since the check below compares only the length.
constexpr std::string_view NAMES[] = {"INVALID",
                                      "UITitle",
                                      "UIDownload",
                                      "UIQuestStep",
                                      "UIQuestBattle",
                                      "UIGuildBattle",
                                      "UITownTop",
                                      "UIMypage",
                                      "UIHeader",
                                      "UIFooter",
                                      "UIQuestTop",
                                      "UIQuestEventTop",
                                      "UIQuestMemoryStoneTop",
                                      "UIQuestSelect",
                                      "UIOrganizeQuest",
                                      "UIOrganizeGuild",
                                      "UIGachaTop",
                                      "UIGachaResult",
                                      "UIGuildTop",
                                      "UIGuildPreparation",
                                      "UIScenario",
                                      "UICharacterList",
                                      "UIItemTop",
                                      "UIItemList",
                                      "UIExpeditionTop",
                                      "UIExpeditionMap",
                                      "UIPictureBook",
                                      "UIHelp",
                                      "UIOtherTop"};
// Holds while UIOtherTop is the last enumerator: 28 + 1 makes the 29 names.
static_assert(std::size(NAMES) == static_cast<size_t>(EUINames::UIOtherTop) + 1);

}  // namespace

std::string_view ToString(EUINames screen) {
  // A negative value becomes a huge size_t, so one comparison catches numbers off either end.
  const auto index = static_cast<size_t>(screen);
  return NAMES[index < std::size(NAMES) ? index : 0];
}

std::optional<EUINames> TryParseEUINames(std::string_view name) {
  // Starts at 1, so the text "INVALID" gives nothing rather than EUINames::INVALID.
  for (size_t index = 1; index < std::size(NAMES); ++index) {
    if (NAMES[index] == name) return static_cast<EUINames>(index);
  }
  return std::nullopt;
}

}  // namespace VL
