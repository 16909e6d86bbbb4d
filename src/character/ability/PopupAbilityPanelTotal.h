#pragma once

#include <array>

#include "app/popup/PopupBaseSpread.h"
#include "character/ability/AbilityNames.h"

namespace VL {

class AbilityRow;
class PopupAbilityPanelTotalParam;

/// Lists each kind of cell that a board has, with how many are open.
class PopupAbilityPanelTotal : public PopupBaseSpread {
 public:
  static Ref<PopupAbilityPanelTotal> Create() { return Popup::Create<PopupAbilityPanelTotal>(); }

  void Init(const StructCharacter& character, const PopupAbilityPanelTotalParam& param);

 private:
  void Bind(Binder& children) override;
  void ShowRow(AbilityRow& row, std::string_view name, std::string_view count);

  std::array<Ref<AbilityRow>, AbilityNames::STATUSES.size()> _statusRows;
  std::array<Ref<AbilityRow>, AbilityNames::SKILLS.size()> _skillRows;
  /// Whether the next row that shows is a light one.
  bool _colorFlag = false;
};

}  // namespace VL
