#pragma once

#include <vector>

#include "app/screen/BModel.h"
#include "master/Enums.h"

namespace VL {

struct StructQuest;

/// The open chapters of the three tabs, each by its first quest. The context is the content class whose tab is shown
/// first, as itself or as a number.
class QuestEventTopModel : public BModel {
 public:
  using Chapters = std::vector<const StructQuest*>;

  void SetData(bool first, const ScreenContext& context) override;
  void Dispose() override {}

  EContentClass defaultClassID = EContentClass::EVENT;
  /// The special chapters, then the events, then the collaborations.
  Chapters _eventList;
  Chapters _storyList;
  Chapters _requestList;

 private:
  void CollectChapters();
};

}  // namespace VL
