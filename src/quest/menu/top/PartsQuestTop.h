#pragma once

#include <string_view>

#include "app/PartsBase.h"

namespace VL {

class EffectButton;
class Text;

/// The button of one kind of quest, which slides out while it is selected.
class PartsQuestTop : public PartsBase {
 public:
  void Init(int index, std::string_view title, bool isBalloon, bool isActive, Action<int> onClick);
  void ChangeTexture(bool isSelect);

  void Bind(Binder& children) override;
  void Update() override;

 private:
  Ref<EffectButton> _button;
  Ref<Text> _title;
  Ref<Node> _balloon;
  bool _isSelect = false;
  float _baseX = 0;
  float _goalX = 0;
  float _moveSpeed = 0;
};

}  // namespace VL
