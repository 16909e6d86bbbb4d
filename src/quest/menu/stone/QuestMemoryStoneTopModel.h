#pragma once

#include <vector>

#include "app/screen/BModel.h"

namespace VL {

struct StructQuestMemoryStone;

/// The open memory stone chapters that the player can pay for. The context, a `QuestMenuContext`, may name the tab.
class QuestMemoryStoneTopModel : public BModel {
 public:
  /// In the order of the player's records.
  using Stones = std::vector<const StructQuestMemoryStone*>;

  void SetData(bool first, const ScreenContext& context) override;
  void Dispose() override {}

  int _memory_stone_type = 0;
  Stones _stoneQuestDataList;
  Stones _pieceQuestDataList;

 private:
  void CollectStones();
};

}  // namespace VL
