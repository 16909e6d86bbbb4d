#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "app/PartsBase.h"
#include "quest/PartsPool.h"
#include "quest/party/departure/SupplyItems.h"

namespace VL {

class PartsChapterItemIcon;
class Text;
class UIDragEventScrollRect;

/// The four supply slots over the list of the player's items. Two taps move an item, and a long press describes it.
class PartsPartyItemSet : public PartsBase {
 public:
  /// Starts afresh from the player's items.
  void Init();
  const auto& SelectItemDataArray() const { return _supplies.slots; }

 private:
  using Place = SupplyItems::Place;

  void Bind(Binder& children) override;
  void UpdateItem();
  void Draw(PartsChapterItemIcon& icon, Place place, const std::optional<SupplyItems::Item>& item);
  void OnTap(Place place);
  void ShowDescription(std::string_view text);
  void HideDescription();
  void ScrollBy(float step);
  void UpdateScrollButtons();

  Ref<Node> _itemSelectBase;
  std::array<Ref<PartsChapterItemIcon>, SupplyItems::SLOTS> _itemDetails;
  Ref<PartsChapterItemIcon> _removeItemDetail;
  PartsPool<PartsChapterItemIcon> _haveDetails{"PartsChapterItemIcon"};
  Ref<UIDragEventScrollRect> _itemScrollView;
  Ref<Node> _itemNextButton;
  Ref<Node> _itemBackButton;
  Ref<Node> _itemDetailTextBase;
  Ref<Text> _itemDetailText;

  SupplyItems _supplies;
  /// The first of two taps.
  std::optional<Place> _pending;
};

}  // namespace VL
