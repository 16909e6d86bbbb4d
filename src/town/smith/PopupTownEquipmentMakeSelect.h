#pragma once

#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "net/replies/EventTownBlackSmithIndex.h"
#include "town/TownTopParam.h"

namespace VL {

class EffectButton;
class Node;
class PartsTownEquipmentSelectMakeItem;
class PartsTownNextEquipmentData;

/// The pieces that one of the player's pieces can be upgraded into, the old and the new side by side.
class PopupTownEquipmentMakeSelect : public PopupBaseFullScreen {
 public:
  using Targets = std::vector<API::EventTownBlackSmithIndex::equipment>;

  static Ref<PopupTownEquipmentMakeSelect> Create() { return Popup::Create<PopupTownEquipmentMakeSelect>(false); }
  /// A piece that could be made, as a line of the town's lists, priced at the recipe.
  static TownItemPtr Candidate(ETownDate eTownDate, EItemCategory itemCategory, int equipmentID);

  void Init(std::string_view title, EItemCategory itemCategory, ETownDate eTownDate, const TownItemPtr& oldItemData,
            const Targets& makeDataList, Action<> UpdateList);

 private:
  void Bind(Binder& children) override;
  void OnSelect(const Ref<PartsTownEquipmentSelectMakeItem>& row, bool isSelect, const TownItemPtr& candidate,
                int recipeID, bool canNext);
  void OpenMake();

  Ref<EffectButton> _helpButton;
  Ref<Node> _oldItemContent;
  Ref<Node> _nextItemContent;
  Ref<EffectButton> _backButton;
  Ref<EffectButton> _equipmentButton;
  Ref<Node> _gridScrollContent;

  int _price = 0;
  int _selectEqiipmentMakeID = 0;
  Ref<PartsTownNextEquipmentData> _oldItem;
  Ref<PartsTownNextEquipmentData> _nextItem;
  std::vector<Ref<PartsTownEquipmentSelectMakeItem>> _makeItemList;
  EItemCategory _itemCategory = EItemCategory::EQUIPMENT_WEAPON;
  ETownDate _eTownDate = ETownDate::BLACKSMITH;
  TownItemPtr _oldItemData;
  Action<> _updateList;
};

}  // namespace VL
