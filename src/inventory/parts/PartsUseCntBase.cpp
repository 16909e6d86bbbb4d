/*
 * Turns presses on a plus and a minus button into a count, with at most one repetition running for
 * both. Hold starts LongPressCount, which counts at once and then at each interval until Release
 * stops it or the button is disabled. Every step goes through Count, which applies the limits,
 * redraws the number and reports it last.
 */
#include "inventory/parts/PartsUseCntBase.h"

#include <algorithm>
#include <limits>

#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "town/TonwItemData.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsUseCntBase> REGISTRATION("PartsUseCntBase");

constexpr float REPEAT_INTERVAL = 0.1f;

}  // namespace

void PartsUseCntBase::Bind(Binder& children) {
  children(_usePlusButton, "plusButton")(_useMinusButton, "minusButton")(_useCntText, "count");
  // A short tap is a hold too, so the buttons need no click.
  for (const Step step : {ADD, SUBTRACT}) {
    ButtonOf(step).onHoldDown = {this, [this, step] { Hold(step); }};
    ButtonOf(step).onExit = {this, [this, step] { Release(step); }};
  }
}

void PartsUseCntBase::Init(int itemAmount, Action<int> useItemCntAction) {
  Init_Inner(itemAmount, 0, std::move(useItemCntAction));
}

void PartsUseCntBase::Init(int defaultNum, TownItemPtr townItemData, Action<const TownItemPtr&> selectNumberAction) {
  const int left = townItemData->SHOP_STOCK->rest_amount;
  // A negative rest means no limit: -1 lets the count run up to the largest int, while 5 stops it
  // at 5.
  Init_Inner(left < 0 ? std::numeric_limits<int>::max() : left, defaultNum,
             {this,
              [townItemData, selectNumberAction](int count) {
                townItemData->SELECT_AMOUNT = count;
                selectNumberAction(townItemData);
              }});
}

void PartsUseCntBase::Init_Inner(int itemAmount, int defaultNum, Action<int> selectAction) {
  // A repetition still running from the previous item would go on counting into the new one.
  _repetition.Stop();
  _itemAmount = itemAmount;
  _useItemCnt = defaultNum;
  _selectAction = std::move(selectAction);
  _useCntText->SetText(std::to_string(_useItemCnt));
  // Two equal values switch the outline off.
  SetItemCntColor(defaultNum, defaultNum);
  SetPlusButtonInteractable(true);
  SetMinusButtonInteractable(true);
}

void PartsUseCntBase::SetItemCntColor(int defaultCnt, int newCnt) {
  if (newCnt != defaultCnt) {
    _useCntText->SetOutlineColor(newCnt > defaultCnt ? ColorUtils::SkillButtonSelectColor : ColorUtils::DebuffColor);
  }
  _useCntText->SetOutlineEnabled(newCnt != defaultCnt);
}

// A disabled button does not report its release.
void PartsUseCntBase::SetPlusButtonInteractable(bool interactable) {
  // The owner can only tighten the limit: at 3 of 3 the button stays disabled even when true is
  // passed.
  _usePlusButton->SetInteractable(interactable && _useItemCnt < _itemAmount);
  if (!_usePlusButton->IsInteractable()) Release(ADD);
}

void PartsUseCntBase::SetMinusButtonInteractable(bool interactable) {
  _useMinusButton->SetInteractable(interactable && _useItemCnt > 0);
  if (!_useMinusButton->IsInteractable()) Release(SUBTRACT);
}

EffectButton& PartsUseCntBase::ButtonOf(Step step) const { return step == ADD ? *_usePlusButton : *_useMinusButton; }

void PartsUseCntBase::Hold(Step step) {
  // A hold reported again for the running step must not restart it, as each start counts once
  // immediately. A hold on the other button takes over.
  if (_repetition.IsRunning() && _repeated == step) return;
  _repetition.Stop();
  _repeated = step;
  if (ButtonOf(step).IsInteractable()) _repetition = StartTask(LongPressCount(step));
}

void PartsUseCntBase::Release(Step step) {
  // Letting go of one button leaves a repetition of the other alone.
  if (_repeated == step) _repetition.Stop();
}

Task PartsUseCntBase::LongPressCount(Step step) {
  // Counting before the first wait makes a short tap worth one step.
  Count(step);
  while (ButtonOf(step).IsInteractable()) {
    co_await Seconds(REPEAT_INTERVAL);
    Count(step);
  }
}

void PartsUseCntBase::Count(Step step) {
  // The step's value, -1 or 1, is the change itself. Only the lower end is clamped here; the upper
  // one rests on the plus button being disabled.
  _useItemCnt = std::max(_useItemCnt + step, 0);
  // Both calls apply the stepper's own limits only and so lift any limit of the owner. The owner
  // sets it again in `_selectAction`, which is why that runs last.
  SetPlusButtonInteractable(true);
  SetMinusButtonInteractable(true);
  _useCntText->SetText(std::to_string(_useItemCnt));
  _selectAction(_useItemCnt);
}

}  // namespace VL
