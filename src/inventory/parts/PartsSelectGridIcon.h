#pragma once

#include <string_view>
#include <vector>

#include "inventory/parts/RewardIcon.h"
#include "master/Enums.h"

namespace VL {

class EffectButton;
class Image;
class PartsCharacter;
class PartsItemPicture;
class ItemNameText;
class Text;
struct EquipmentSignDataParam;
struct ItemData;
struct TonwItemData;

/// A cell of the icon grids. On the player's own equipment it has a lock, which it switches by itself.
class PartsSelectGridIcon : public RewardIcon {
 public:
  /// The slot of a pool that suits it.
  static constexpr Vec2 SLOT_SIZE{185, 290};

  static Ref<PartsSelectGridIcon> Create(Node& parent);

  /// An owned piece at the blacksmith's. `selectAction` opens the popup of the page that lists it.
  void Init_TownIcon(EItemCategory itemCategory, const TonwItemData& townItemData, std::string_view charaName,
                     Action<> selectAction);
  /// A tap opens the entry's details, whose arrows step through `itemData`.
  void Init_ItemListIcon(const std::vector<ItemData>& itemData, int index);
  void Init_PictureBookItem(std::string_view itemName, std::string_view iconPath, int rarity,
                            const EquipmentSignDataParam& signData, Action<> selectCB);
  /// The enemy's model, at `image_size` percent; none for illustration 0.
  void Init_PictureBookEnemy(std::string_view enemyName, int illustID, int image_size, Action<> selectCB);
  /// A reward of a quest, which cannot be tapped.
  void Init_QuestItem(EItemCategory type, int id, int amount);
  void InitEmptyIcon();

  /// Redraws the rune slots.
  void SetSignData(const EquipmentSignDataParam& signData);

 private:
  void Bind(Binder& children) override;
  /// Shows a name and a picture, and nothing else that the cell may have shown before.
  void Reset(std::string_view name, std::string_view iconPath, int rarity, Action<> selectAction);
  void ShowWearer(std::string_view charaName);
  void ShowAmount(EItemCategory category, int amount, bool hasMarker);
  void ShowPieces(EItemCategory category, int amount);
  void ShowLock(EItemCategory category, int userEquipmentID);
  void DrawLock();
  void ToggleLock();

  Ref<Node> _iconBase;
  Ref<Node> _emptyPicture;
  Ref<EffectButton> _objButton;
  Ref<PartsItemPicture> _picture;
  Ref<Node> _modelBase;
  Ref<Node> _charaNameRibbon;
  Ref<Text> _charaNameText;
  std::vector<Ref<Image>> _runeIcon;
  Ref<ItemNameText> _itemName;
  Ref<Node> _amountIcon;
  Ref<Text> _amounText;
  Ref<Text> _piecesText;
  Ref<EffectButton> _favoriteButton;

  EItemCategory _lockCategory = EItemCategory::INVALID;
  int _userEquipmentID = 0;
  /// Runs ahead of the store while a request is under way.
  bool _isLock = false;
};

}  // namespace VL
