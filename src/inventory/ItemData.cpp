/*
 * Builds an inventory entry by joining what the player holds with the name, text, icon and rarity
 * that ResourceContents gives for it. The texts are copied, so the entry is a snapshot.
 */
#include "inventory/ItemData.h"

#include "assets/ResourceContents.h"
#include "inventory/OwnedPiece.h"

namespace VL {

ItemData::ItemData(EItemCategory category, int ownedID, int masterID, int held, int characterID, DateTime obtainedAt)
    : itemCategory(category),
      userEquipmentID(ownedID),
      resourceID(masterID),
      amount(held),
      created_at(obtainedAt),
      charaName(WearerName(characterID)) {
  const auto content = ResourceContents::GetContentData(category, masterID);
  itemName = content.name;
  description = content.description;
  iconPath = content.spritePath;
  rarity = content.rarity;
}

}  // namespace VL
