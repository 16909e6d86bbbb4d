#pragma once

#include <string_view>
#include <vector>

#include "app/PartsBase.h"
#include "master/Enums.h"

namespace VL {

class Image;
class PartsItemPicture;
class Text;
struct EquipmentSignDataParam;
struct shop_stocks;
struct TonwItemData;

namespace API {
struct user_present_box;
}

/// A row of a confirmation: a thing with either a text, or the count held before and after. It is greyed when the
/// action cannot be done.
class PartsItemDetail : public PartsBase {
 public:
  static Ref<PartsItemDetail> Create(Node& parent);
  /// Colours a count by how it changes.
  static void SetTextColor(Text& setText, int oldNum, int nextNum);

  void Init(const TonwItemData& townItemData, std::string_view possessionText);
  /// With `isUserData` the line is one of the player's own pieces, and shows its runes.
  void Init(const TonwItemData& townItemData, int oldNum, int nextNum, bool isUserData);
  /// A material that is held against the number needed.
  void Init(const TonwItemData& townItemData, int oldNum, int needNum);
  /// Goods of the guild shop.
  void Init(const shop_stocks& shopStocks, int oldNum, int nextNum);
  /// A gift, received or not.
  void Init(const API::user_present_box& userPresentBox, bool isError, bool isUnReceive);
  /// An arena reward, due at `bp`.
  void Init(EItemCategory resourceType, int resourceID, int bp, int amount, bool isGet);

  /// Shows the text, or else the counts.
  void SetPossessionActive(bool isText);
  void SetWarningIcon(bool isActive);

 private:
  void Bind(Binder& children) override;
  void ShowThing(std::string_view name, std::string_view picturePath, int rarity);
  void ShowResource(int category, int id);
  void ShowDetail(std::string_view detail);
  void ShowText(std::string_view text);
  void ShowCounts(int oldNum, int nextNum, std::string_view iconPath);

  Ref<PartsItemPicture> _picture;
  Ref<Text> _itemName;
  Ref<Image> _line;
  Ref<Text> _itemDetailText;
  std::vector<Ref<Image>> _runeIcon;
  Ref<Text> _possessionText;
  Ref<Image> _possessionIcon;
  Ref<Node> _arrowIcon;
  Ref<Text> _oldPossessionNum;
  Ref<Text> _nextPossessionNum;
  Ref<Node> _grayOut;
  Ref<Node> _warningIcon;
};

}  // namespace VL
