#pragma once

#include <string_view>

#include "app/PartsBase.h"
#include "master/Enums.h"

namespace VL {

class EffectButton;
class Text;

/// How many pieces the player holds of how many there is room for, with a button that buys more room. Armour and
/// accessories share theirs.
class PartsEquipmentExtendPossession : public PartsBase {
 public:
  static constexpr int MAX_POSSESSION_NUM = 500;

  /// What is not equipment changes nothing.
  void Init(EItemCategory equipmentType);
  /// Only weapons and armour have a count to show.
  void Init(EEquipmentType equipmentType);
  /// Previews the count after buying (or, when negative, selling) so many pieces.
  void SetNextCount(int addCount);

 private:
  void Bind(Binder& children) override;
  void ShowRoom(std::string_view kind, std::size_t held, int limit);
  void OfferExtension();

  Ref<Text> _titleText;
  Ref<Text> _cntText;
  Ref<EffectButton> _plusButton;
  EEquipmentType _equipmentType = EEquipmentType::WEAPON;
  int _oldValue = 0;
  int _maxValue = 0;
};

}  // namespace VL
