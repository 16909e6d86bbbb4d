#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "player/combat/BoostTurnParam.h"

namespace VL {

class Image;
class Text;

/// The dial that shows the turn's number, with the boosts of the last, this and the coming turns on an arc round it.
class QuestBoostTurnParam : public Component {
 public:
  using Boost = std::optional<BoostTurnParam>;

  /// Sets the icons out as they stand before the dial turns.
  void Init(std::span<const Boost> boostData);
  /// Shows a turn number at once: a dial that is set up for another battle must not keep the last one's.
  void ShowTurn(const std::string& turnNoText);
  void SetTurn(const std::string& turnNoText);
  /// Turns the dial by one place, and then names the new turn's boost.
  void Rotation(const Boost& boostData);
  /// Fades an icon over to another boost.
  void UpdateIconRank(int index, const Boost& boostData);

 private:
  void Bind(Binder& children) override;
  static void SetIcon(Image& frame, const Boost& boost);
  void PlaceIcons(float turnedBy);
  Task HopNumber();
  Task HopUnits(std::string turnNoText);
  Task Announce(std::string description);

  Ref<Node> _boostTextBase;
  Ref<Text> _boostText;
  Ref<Text> _turnNoText;
  Ref<Node> _turnNoDigits;
  Ref<Text> _turnNoEffectText1;
  Ref<Text> _turnNoEffectText2;
  Ref<Node> _turnNoCircleEffect;
  Ref<Node> _boostTurnCircle;
  std::vector<Ref<Image>> _boostImageList;
};

}  // namespace VL
