#pragma once

#include <optional>
#include <string_view>

namespace VL {

/// The screens. A value's name is also the name of the screen's template and of its node.
enum class EUINames {
  INVALID,
  UITitle,
  UIDownload,
  UIQuestStep,
  UIQuestBattle,
  UIGuildBattle,
  UITownTop,
  UIMypage,
  UIHeader,
  UIFooter,
  UIQuestTop,
  UIQuestEventTop,
  UIQuestMemoryStoneTop,
  UIQuestSelect,
  UIOrganizeQuest,
  UIOrganizeGuild,
  UIGachaTop,
  UIGachaResult,
  UIGuildTop,
  UIGuildPreparation,
  UIScenario,
  UICharacterList,
  UIItemTop,
  UIItemList,
  UIExpeditionTop,
  UIExpeditionMap,
  UIPictureBook,
  UIHelp,
  UIOtherTop,
};

std::string_view ToString(EUINames screen);
/// For a name that comes from the server or the master data. Empty unless it is exactly a screen's name.
std::optional<EUINames> TryParseEUINames(std::string_view name);

}  // namespace VL
