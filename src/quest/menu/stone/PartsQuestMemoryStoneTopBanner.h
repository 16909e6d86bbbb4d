#pragma once

#include "app/PartsBase.h"

namespace VL {

class Button;
class Image;
class PartsQuestRewards;
class Text;
struct StructQuestMemoryStone;

/// The banner of the quest that a memory stone, or a piece of one, opens.
class PartsQuestMemoryStoneTopBanner : public PartsBase {
 public:
  void Init(const StructQuestMemoryStone& stone, bool isPiece, Action<> selectAction);

 private:
  void Bind(Binder& children) override;

  Ref<Button> _button;
  Ref<Image> _itemIcon;
  Ref<Image> _itemFrame;
  Ref<Image> _rarity;
  Ref<Text> _title;
  Ref<Text> _difficulty;
  Ref<Text> _ap;
  Ref<PartsQuestRewards> _drops;
};

}  // namespace VL
