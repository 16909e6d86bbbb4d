#pragma once

#include <memory>

#include "app/PartsBase.h"

namespace VL {

class EffectButton;
class Text;
struct TonwItemData;

/// A count between a minus and a plus button, which repeat while they are held.
class PartsUseCntBase : public PartsBase {
 public:
  /// Counts from 0 up to `itemAmount`, and reports each change.
  void Init(int itemAmount, Action<int> useItemCntAction);
  /// Counts up to what the shop has left, into the line's `SELECT_AMOUNT`.
  void Init(int defaultNum, std::shared_ptr<TonwItemData> townItemData,
            Action<const std::shared_ptr<TonwItemData>&> selectNumberAction);

  /// The owner's limits, on top of the stepper's own. Disabling a button ends its repetition.
  void SetPlusButtonInteractable(bool interactable);
  void SetMinusButtonInteractable(bool interactable);

  /// Outlines the count while it differs from `defaultCnt`: blue above it, red below.
  void SetItemCntColor(int defaultCnt, int newCnt);

  int _useItemCnt = 0;

 private:
  enum Step { SUBTRACT = -1, ADD = 1 };

  void Bind(Binder& children) override;
  void Init_Inner(int itemAmount, int defaultNum, Action<int> selectAction);
  EffectButton& ButtonOf(Step step) const;
  void Hold(Step step);
  void Release(Step step);
  Task LongPressCount(Step step);
  void Count(Step step);

  Ref<EffectButton> _usePlusButton;
  Ref<EffectButton> _useMinusButton;
  Ref<Text> _useCntText;
  int _itemAmount = 0;
  Action<int> _selectAction;
  TaskHandle _repetition;
  Step _repeated = ADD;
};

}  // namespace VL
