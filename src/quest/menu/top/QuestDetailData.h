#pragma once

#include <string>

namespace VL {

/// One kind of quest on the quest top screen.
struct QuestDetailData {
  /// Also the `quest_type` of the kind's dated pictures.
  enum class DetailIndex { MAIN_QUEST, EVENT_QUEST, MEMORY_QUEST };

  DetailIndex detailIndex;
  std::string buttonTitle;
  /// The illustration's file while no dated row applies.
  std::string defaultImagePath;
  bool isBalloon;
  bool isActive;
  std::string ribbonTitle;
};

}  // namespace VL
