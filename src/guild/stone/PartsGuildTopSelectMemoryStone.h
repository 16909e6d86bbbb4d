#pragma once

#include "app/PartsBase.h"
#include "player/records/ItemRecords.h"

namespace VL {

class EffectButton;
class Image;
class Text;

/// One piece that the player can give, as a card to choose.
class PartsGuildTopSelectMemoryStone : public PartsBase {
 public:
  void Init(const API::user_memory_stone& userMemoryStone, Action<> selectAction);
  void SetSelectActive(bool isActive);
  bool IsSelect() const;

  int _rarity = 0;
  API::user_memory_stone _userMemoryStone;
  std::string iconPath;

 private:
  void Bind(Binder& children) override;

  Ref<EffectButton> _objButton;
  Ref<Node> _selectImage;
  Ref<Text> _itemName;
  Ref<Image> _rarityImage;
  Ref<Image> _iconImage;
};

}  // namespace VL
