#pragma once

#include <memory>
#include <string_view>

#include "app/PartsBase.h"

namespace VL {

class EffectButton;
class PopupSortCharacterListParam;

/// A sort button and an order button side by side, 270 × 80. A template can hold it as `<PartsSortButton id/>`.
class PartsSortButton : public PartsBase {
 public:
  static Ref<PartsSortButton> Create(Node& parent);

  /// For a list of characters. The record's callback runs at once.
  void InitCharacter(std::shared_ptr<PopupSortCharacterListParam> param, bool isGvGTypeFilter);

  // For any other list.
  /// An empty text keeps the sort button's label.
  void Init(std::string_view defaultText);
  void SetSortButton(Action<> action);
  /// `order` reorders the list and says whether the button reads "▲" now.
  void SetOrderButton(bool initAscendingOrder, Callback<bool()> order);

 private:
  void Bind(Binder& children) override;
  void ShowOrder(bool pointsUp);

  Ref<EffectButton> _sortButton;
  Ref<EffectButton> _orderByButton;
};

}  // namespace VL
