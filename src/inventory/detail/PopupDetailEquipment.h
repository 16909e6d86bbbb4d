#pragma once

#include <map>
#include <memory>
#include <vector>

#include "inventory/detail/PopupDetailBase.h"
#include "master/Enums.h"

namespace VL {

class EquipmentStatusPage;
class Image;
class PartsTab;
class Text;
struct EquipmentSignDataParam;
struct ItemData;
struct shop_stocks;
struct StructEquipmentAccessory;
struct StructEquipmentArmor;
struct StructEquipmentWeapon;
struct TonwItemData;

/// One weapon, piece of armour or accessory in detail. The opener has loaded the equipment tables, `m_equipment_bonus`
/// and `m_item_sign`.
class PopupDetailEquipment : public PopupDetailBase {
 public:
  static Ref<PopupDetailEquipment> Create() { return Popup::Create<PopupDetailEquipment>(); }
  static bool CanDisplayDetailType(EItemCategory resourceType);

  /// One piece, without arrows. If the player owns a piece with the stock's `id`, its own values count.
  void Init(EItemCategory itemCategory, const shop_stocks& stockData, const EquipmentSignDataParam& signData);
  /// Goods of the town, or with `isSell` the player's own pieces. The arrows stop at what is not equipment.
  void Init(const std::vector<std::shared_ptr<TonwItemData>>& townItemDatas, int index, bool isSell);
  /// Pages of the picture book.
  void Init(const std::vector<const StructEquipmentWeapon*>& weaponList, int index);
  void Init(const std::vector<const StructEquipmentArmor*>& armorList, int index);
  void Init(const std::vector<const StructEquipmentAccessory*>& accessoryList, int index);
  /// A page of the item list.
  void Init(const std::vector<ItemData>& itemData, int index);

 private:
  struct Entry {
    EItemCategory category;
    int resourceID;
    /// 0 for a piece that is not the player's.
    int userEquipmentID;
  };

  void Bind(Binder& children) override;
  template <class List, class ToEntry>
  void Browse(const List& list, int index, ToEntry toEntry);
  void Browse(const std::vector<Entry>& entries, int index);
  void Fill(const Entry& entry, const EquipmentSignDataParam& signData);
  void ShowPiece(const Entry& entry, const EquipmentSignDataParam& signData);
  void ShowSigns(const EquipmentSignDataParam& signData);
  /// Gives their number.
  int ShowBonuses(int bonusID);
  void SetConditoin(int sexCap);
  void CreateTab(bool isAccessory);
  void SetTab(int index);

  Ref<Text> _nameText;
  Ref<Image> _itemImage;
  Ref<Node> _conditionBase;
  Ref<Text> _conditionText;
  Ref<PartsTab> _partsTab;
  Ref<EquipmentStatusPage> _statusBase;
  Ref<Node> _bonusBase;
  Ref<Node> _bonusContent;
  Ref<Node> _signBase;
  Ref<Node> _signContent;
  /// Say so where a piece has no bonus or no rune.
  Ref<Node> _noBonuses, _noSigns;
  Ref<Node> _flavorBase;
  Ref<Text> _flavorText;
  std::map<int, Ref<Node>> _pageOfTab;
};

}  // namespace VL
