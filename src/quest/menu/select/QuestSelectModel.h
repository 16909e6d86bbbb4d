#pragma once

#include <vector>

#include "app/screen/BModel.h"

namespace VL {

struct StructQuest;

/// One chapter of acts. The context is a `QuestMenuContext`.
class QuestSelectModel : public BModel {
 public:
  void SetData(bool first, const ScreenContext& context) override;
  void Dispose() override {}

  /// The quest that the headings are taken from: the one just cleared, or else the chapter's last. May be null.
  const StructQuest* ReferenceQuest() const;
  /// The open chapters that the chapter list offers.
  std::vector<int> ChapterList() const;

  int _contentID = 0;
  int _memoryStoneType = 0;
  int _chapterID = 0;
  /// The quest that has just been cleared for the first time, or 0.
  int _clear_quest_id = 0;
  int _focus_quest_id = 0;
};

}  // namespace VL
