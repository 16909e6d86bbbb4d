#pragma once

#include <string_view>
#include <vector>

#include "app/PartsBase.h"
#include "player/combat/QuestActionParam.h"

namespace VL {

class Image;

/// A damage or heal amount that pops up over a combatant, rises and removes itself.
class PartsNumber : public PartsBase {
 public:
  enum class NumberType { green, blue, red, gray, yellow };
  using EValueType = QuestActionParam::EValueType;

  /// `number` is a magnitude; 0 reads "miss". The digits stay readable under a mirrored parent.
  static Ref<PartsNumber> Create(Node& parent, NumberType type, int number, float delayTime = 0,
                                 EValueType eValueType = EValueType::Normal);

  void SetNumber(NumberType type, int number, float delayTime, EValueType eValueType);
  /// Shows the word for that kind of hit, if it has one.
  void SetSpecial(EValueType eValueType);
  bool IsPlay() const { return _coAppear.IsRunning(); }

 private:
  void Bind(Binder& children) override;
  void LayOutDigits(NumberType type, std::string_view digits);
  Task Appear(float delayTime);

  Ref<Image> _digit;
  std::vector<Ref<Image>> _numbers;
  Ref<Image> _special;
  TaskHandle _coAppear;
  float _scaleX = 1;
};

}  // namespace VL
