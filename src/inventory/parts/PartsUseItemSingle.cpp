/*
 * Fills a tappable row for one item and switches its look between picked and not picked. The Init
 * that takes a shared item wraps its action and passes on to the one that takes an id and an
 * amount. A tap only runs the action; the owner answers it by calling SetStatus on the rows
 * concerned.
 */
#include "inventory/parts/PartsUseItemSingle.h"

#include "assets/ResourceContents.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "inventory/parts/PartsItemPicture.h"
#include "player/records/ItemRecords.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PartsUseItemSingle> REGISTRATION("PartsUseItemSingle");

constexpr std::size_t NAME_LINE_LENGTH = 10;

// Counts code points, not bytes, since a break put in by byte could split a character. Ten letters
// stay on one line and 13 become 10 and 3. There is one break at most, so 25 become 10 and 15.
std::string OnTwoLines(std::string_view name) {
  std::u32string letters = Strings::ToUtf32(name);
  if (letters.size() > NAME_LINE_LENGTH) letters.insert(NAME_LINE_LENGTH, 1, U'\n');
  return Strings::ToUtf8(letters);
}

}  // namespace

Ref<PartsUseItemSingle> PartsUseItemSingle::Create(Node& parent) {
  return Instantiate<PartsUseItemSingle>("PartsUseItemSingle", parent);
}

void PartsUseItemSingle::Bind(Binder& children) {
  children(_selfButton, ".")(_picture, "picture")(_itemName, "name")(_propertyImage, "heldIcon")(_itemAmount, "amount");
}

void PartsUseItemSingle::Init(EItemCategory category, const Item& userItemData, Action<const Item&> selectAction) {
  // The captured pointer keeps the item alive for as long as the action exists.
  Init(category, userItemData->item_id, userItemData->amount,
       {this, [userItemData, selectAction] { selectAction(userItemData); }});
}

void PartsUseItemSingle::Init(EItemCategory category, int itemID, int amount, Action<> selectAction) {
  const auto content = ResourceContents::GetContentData(category, itemID);
  _picture->Show(content.spritePath, content.rarity);
  _itemName->SetText(OnTwoLines(content.name));
  _itemAmount->SetText(std::to_string(amount));
  _selfButton->SetOnClick(std::move(selectAction));
  // A row that is filled again starts unpicked.
  SetStatus(false);
}

void PartsUseItemSingle::SetStatus(bool isSelect) {
  _selfButton->MainTex()->LoadSprite(isSelect ? "Textures/common/button/square_btn_3"
                                              : "Textures/common/button/square_btn_1");
  // Name, icon and amount change together with the button's sprite, so that all three suit the
  // background.
  const Color ink = isSelect ? Color::WHITE : ColorUtils::TextDarkBrownColor;
  _itemName->SetColor(ink);
  _propertyImage->SetColor(ink);
  _itemAmount->SetColor(ink);
}

}  // namespace VL
