/*
 * Fills one reward tile from a resource type, ID and amount. Bind ties the four child nodes to
 * fields, and Init looks the resource up once and takes picture, frame and name from that record.
 */
#include "arena/preparation/PartsGuildRewardIcon.h"

#include <fmt/format.h>

#include "assets/AssetPaths.h"
#include "assets/ResourceContents.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"

namespace VL {
namespace {

const RegisterComponent<PartsGuildRewardIcon> REGISTRATION("PartsGuildRewardIcon");

}  // namespace

void PartsGuildRewardIcon::Bind(Binder& children) {
  children(_itemIcon, "itemIcon")(_itemFrame, "itemFrame")(_itemName, "itemName")(_amountText, "amountText");
}

void PartsGuildRewardIcon::Init(int resourceType, int resourceID, int amount) {
  const ResourceContents::ResourceContentData data = ResourceContents::GetContentData(resourceType, resourceID);
  _itemIcon->LoadSprite(data.spritePath);
  _itemFrame->LoadSprite(AssetPaths::GetRarityItemBG(data.rarity, true));
  _itemName->SetText(data.name);
  // The multiplication sign gets its own smaller size tag, so an amount of 3 becomes
  // "<size=14>×</size>3".
  _amountText->SetText(fmt::format("<size=14>×</size>{}", amount));
}

}  // namespace VL
