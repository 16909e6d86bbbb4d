#pragma once

#include <string>
#include <vector>

namespace VL {

enum class ECharacterStatus;
enum class EItemCategory;

/// How to show anything that the player can own, receive or spend, given its category and id.
class ResourceContents {
 public:
  struct ResourceContentData {
    std::string name = "No Data";
    /// For AssetManager::LoadSprite; empty when there is no picture.
    std::string spritePath = {};
    std::string description = "No Data";
    int rarity = 0;
    int box_rank = 0;
  };

  static constexpr int ItemIllustID_Stone = 1;
  static constexpr int ItemIllustID_Del = 2;
  static constexpr int ItemIllustID_APPiece = 3;
  static constexpr int ItemIllustID_GuildCoin = 117;

  /// Throws std::runtime_error when the master record is missing, except for a character.
  static ResourceContentData GetContentData(EItemCategory itemCategory, int resourceID);
  static ResourceContentData GetContentData(int itemCategory, int resourceID);
  /// The categories' numbers run together, as the item request wants them.
  static std::string GetTypes(const std::vector<EItemCategory>& categories);
  /// The name of a status's field in the rune records; empty for a status that runes do not raise.
  static std::string GetSignName(ECharacterStatus eCharacterStatus);
};

}  // namespace VL
