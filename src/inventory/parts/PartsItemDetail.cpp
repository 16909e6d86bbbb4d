/*
 * Fills one row with a thing's picture and name, and then with either a text or the counts before
 * and after. Each Init first goes through ShowThing, which clears the detail line and the runes,
 * and only then adds its own extras, so anything optional must be set after that call. ShowText
 * and ShowCounts switch between the two forms through SetPossessionActive. A count that falls
 * below zero marks a shortage and drives the colours and the grey cover.
 */
#include "inventory/parts/PartsItemDetail.h"

#include <fmt/format.h>

#include "assets/ResourceContents.h"
#include "base/JP.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "inventory/parts/PartsItemPicture.h"
#include "player/records/user_present_box.h"
#include "town/TonwItemData.h"
#include "town/TownTopUtils.h"
#include "ui/ColorUtils.h"

namespace VL {
namespace {

const RegisterComponent<PartsItemDetail> REGISTRATION("PartsItemDetail");

constexpr char HELD_ICON[] = "Textures/common/property_icon";
constexpr char ABILITY_POINT_ICON[] = "Textures/common/app_icon";

// The shortage test comes first, so a negative result takes the minus colour whatever was held
// before. From 5, a result of 7 gives the plus colour, 5 the plain brown, 3 the orange and -1 the
// minus colour.
Color ColorOfChange(int oldNum, int nextNum) {
  if (nextNum < 0) return ColorUtils::TextMinusColor;
  if (nextNum == oldNum) return ColorUtils::TextDarkBrownColor;
  return nextNum > oldNum ? ColorUtils::TextPlusColor : ColorUtils::NextOrangeColor;
}

}  // namespace

Ref<PartsItemDetail> PartsItemDetail::Create(Node& parent) {
  return Instantiate<PartsItemDetail>("PartsItemDetail", parent);
}

void PartsItemDetail::SetTextColor(Text& setText, int oldNum, int nextNum) {
  setText.SetColor(ColorOfChange(oldNum, nextNum));
}

void PartsItemDetail::Bind(Binder& children) {
  children(_picture, "picture")(_itemName, "name")(_line, "line")(_itemDetailText, "detail")(_runeIcon, "rune");
  children(_possessionText, "possession")(_possessionIcon, "heldIcon")(_arrowIcon, "arrow");
  children(_oldPossessionNum, "before")(_nextPossessionNum, "after")(_grayOut, "grayOut")(_warningIcon, "warning");
}

void PartsItemDetail::Init(const TonwItemData& townItemData, std::string_view possessionText) {
  ShowThing(townItemData.ITEM_NAME, townItemData.ICON_PATH, townItemData.RARITY);
  ShowText(possessionText);
}

void PartsItemDetail::Init(const TonwItemData& townItemData, int oldNum, int nextNum, bool isUserData) {
  const EItemCategory category = townItemData.StockCategory();
  ShowThing(townItemData.ITEM_NAME, townItemData.ICON_PATH, townItemData.RARITY);
  // This has to follow ShowThing, which empties the rune icons.
  if (isUserData) TownTopUtils::SetRuneIconSprite(_runeIcon, TownTopUtils::GetSignData(category, townItemData));
  // A character that the player has already turns into ability points.
  ShowCounts(oldNum, nextNum, category == EItemCategory::CHARACTER ? ABILITY_POINT_ICON : HELD_ICON);
  SetWarningIcon(nextNum < 0);
}

void PartsItemDetail::Init(const TonwItemData& townItemData, int oldNum, int needNum) {
  // The remainder is passed as the next count only so that a shortage is detected. Holding 3 of a
  // needed 5 gives -2, which greys the row and shows the warning; holding exactly 5 gives 0, which
  // is enough. The remainder itself is then blanked and the arrow hidden, so the row reads as held
  // against needed.
  Init(townItemData, oldNum, oldNum - needNum, true);
  ShowDetail(fmt::format("必要個数 {}", needNum));
  _nextPossessionNum->SetText("");
  _arrowIcon->SetActive(false);
}

void PartsItemDetail::Init(const shop_stocks& shopStocks, int oldNum, int nextNum) {
  ShowResource(shopStocks.resource_type, shopStocks.resource_id);
  // Replaces the rarity that ShowResource has just set, so the goods lie on the frame of rarity 0.
  _picture->SetRarity(0);
  ShowCounts(oldNum, nextNum, HELD_ICON);
  SetWarningIcon(false);
}

void PartsItemDetail::Init(const API::user_present_box& userPresentBox, bool isError, bool isUnReceive) {
  // Either flag replaces the amount with the error text, greys the row and shows the warning.
  const bool failed = isError || isUnReceive;
  ShowResource(userPresentBox.resource_type, userPresentBox.resource_id);
  ShowText(failed ? JP::Error_Receive : fmt::format("×{}", userPresentBox.amount));
  _grayOut->SetActive(failed);
  SetWarningIcon(failed);
}

void PartsItemDetail::Init(EItemCategory resourceType, int resourceID, int bp, int amount, bool isGet) {
  ShowResource(ToInt(resourceType), resourceID);
  // The detail line is independent of the text and count forms, so the points and the amount can
  // both be seen.
  ShowDetail(fmt::format("{}BP", bp));
  ShowText(fmt::format("×{}", amount));
  _grayOut->SetActive(isGet);
  SetWarningIcon(false);
}

void PartsItemDetail::SetPossessionActive(bool isText) {
  _possessionText->SetActive(isText);
  _possessionIcon->SetActive(!isText);
  _arrowIcon->SetActive(!isText);
  _oldPossessionNum->SetActive(!isText);
  _nextPossessionNum->SetActive(!isText);
}

void PartsItemDetail::SetWarningIcon(bool isActive) { _warningIcon->SetActive(isActive); }

void PartsItemDetail::ShowThing(std::string_view name, std::string_view picturePath, int rarity) {
  _itemName->SetText(name);
  _picture->Show(picturePath, rarity);
  _itemDetailText->SetActive(false);
  TownTopUtils::SetRuneIconSprite(_runeIcon, {});
}

void PartsItemDetail::ShowResource(int category, int id) {
  const auto content = ResourceContents::GetContentData(category, id);
  ShowThing(content.name, content.spritePath, content.rarity);
}

void PartsItemDetail::ShowDetail(std::string_view detail) {
  _itemDetailText->SetActive(true);
  _itemDetailText->SetText(detail);
}

void PartsItemDetail::ShowText(std::string_view text) {
  SetPossessionActive(true);
  _possessionText->SetText(text);
}

void PartsItemDetail::ShowCounts(int oldNum, int nextNum, std::string_view iconPath) {
  SetPossessionActive(false);
  _possessionIcon->LoadSprite(iconPath);
  _oldPossessionNum->SetText(std::to_string(oldNum));
  _nextPossessionNum->SetText(std::to_string(nextNum));

  // Zero left is not a shortage. The name, the old count and the icon share one colour, while the
  // next count is coloured by its change. Both cases set every colour here, so a row that was
  // short returns to normal when it is filled again.
  const bool isShort = nextNum < 0;
  const Color ink = isShort ? ColorUtils::TextMinusColor : ColorUtils::TextDarkBrownColor;
  _itemName->SetColor(ink);
  _oldPossessionNum->SetColor(ink);
  _possessionIcon->SetColor(ink);
  _line->SetColor(isShort ? ink : Color::WHITE);
  SetTextColor(*_nextPossessionNum, oldNum, nextNum);
  _grayOut->SetActive(isShort);
}

}  // namespace VL
