/*
 * Lets the player choose amounts of items, previews their effect on a character and sends them to
 * the server. Both Init methods end in SetUp, which builds one row per item; a row reports its
 * count to SelectItemAction, which updates the selection and the preview. Use sends the selection,
 * and OnUsed then takes the counts off the records, reloads the character and calls the owner
 * back. The mode, set once in SetUp, decides which item table, preview and request are used.
 */
#include "character/item/PopupUseItem.h"

#include "assets/AssetManager.h"
#include "assets/AssetPaths.h"
#include "character/ExpCurve.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "inventory/parts/PartsUseItem.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupUseItem> REGISTRATION("PopupUseItem");

/// The books of experience, which are listed whether or not the player has any.
constexpr int UsetItemIDs[] = {10301, 10302};

constexpr float FLASH_IN_TIME = 0.5f;
constexpr float FLASH_OUT_TIME = 1.5f;

std::string Golden(int number) { return fmt::format("<color=#efcb6c>{}</color>", number); }

// An item that the master data does not know counts as 0.
int ValueOf(const auto* item) { return item ? item->value : 0; }

}  // namespace

void PopupUseItem::Bind(Binder& children) {
  children(_charaImage, "face")(_ground, "ground")(_speciesIcon, "species")(_itemContent, "content");
  children(_noItems, "noItems");
  children(_levelGroup, "levelGroup")(_nowLvText, "level")(_maxLvText, "maxLevel")(_nextExpText, "nextExp");
  children(_expNow, "exp/fill")(_expNext, "expNext")(_lvUpEffectCircle, "levelUpCircle")(_lvUpImage, "levelUpWord");
  children(_appGroup, "points")(_prevText, "points/now")(_nextText, "points/next")(_okButton, "okButton");
  _okButton->OnClick(this, &PopupUseItem::Use);
  children.Get<EffectButton>("cancelButton").OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupUseItem::InitCharacterLvUp(CharacterPtr userCharacter, const Items& itemDataList,
                                     Action<> updateCharaAction) {
  // Keeps the order of the id list and drops other items. A held book is the caller's own record,
  // so later use shows there too; a missing one gets a fresh record with none in it.
  Items books;
  for (const int itemID : UsetItemIDs) {
    const auto held = std::ranges::find(itemDataList, itemID, &API::user_item::item_id);
    books.push_back(held != itemDataList.end()
                        ? *held
                        : std::make_shared<API::user_item>(UserDataManager::Inst().GetUserID(), itemID, 0));
  }
  _onUsed = updateCharaAction;
  SetUp(Mode::CharacterLvUp, std::move(userCharacter), books);
}

void PopupUseItem::InitApp(CharacterPtr userCharacter, const Items& itemDataList, Action<int> onComplete) {
  _onUsed = std::move(onComplete);
  SetUp(Mode::App, std::move(userCharacter), itemDataList);
}

void PopupUseItem::SetUp(Mode mode, CharacterPtr userCharacter, const Items& items) {
  PopupBaseSpread::Init(mode == Mode::App ? "USE ITEM" : "LEVEL UP", WINDOW_TYPE::NORMAL);
  // Set before the rows and the preview are made, as both depend on it.
  _mode = mode;
  _levelGroup->SetActive(mode == Mode::CharacterLvUp);
  _appGroup->SetActive(mode == Mode::App);

  _userCharacter = std::move(userCharacter);
  const StructCharacter& master = *_userCharacter->GetStruct();
  _charaImage->SetSprite(AssetManager::LoadCharacterIconFace(master.illust_id, 1));
  _ground->LoadSprite(AssetPaths::GetRarityBG(master.rarity));
  _speciesIcon->LoadSprite(AssetPaths::GetSpeciesClearly(master.species));

  _selectItemDic.clear();
  _partsUseItemDic.clear();
  _itemContent->DestroyChildren();
  for (const auto& item : items) {
    const Row row{PartsUseItem::Create(*_itemContent), item};
    // Keyed by item id, which is how OnUsed finds the row again, so each id should occur once in
    // the list.
    _partsUseItemDic[item->item_id] = row;
    ResetRow(row);
  }
  _noItems->SetActive(items.empty());
  Preview();
}

// Serves both to build a row and to bring it up to date after a use, when the record holds less.
void PopupUseItem::ResetRow(const Row& row) {
  row.part->Init(_mode == Mode::App ? EItemCategory::APP_ITEM : EItemCategory::NORMAL_ITEM, *row.item,
                 {this, &PopupUseItem::SelectItemAction});
}

// `itemCnt` is the new total for the item, not a change to it. Dropping counts below 1 lets an
// empty selection mean that nothing is chosen.
void PopupUseItem::SelectItemAction(int itemID, int itemCnt) {
  if (itemCnt < 1) {
    _selectItemDic.erase(itemID);
  } else {
    _selectItemDic[itemID] = itemCnt;
  }
  Preview();
}

int PopupUseItem::SelectedValue() const {
  const DBManager& master = DBManager::Inst();
  int sum = 0;
  for (const auto& [id, count] : _selectItemDic) {
    // Three items worth 100 and two worth 500 give 300 + 1000 = 1300.
    sum += count * (_mode == Mode::App ? ValueOf(master.GetItemAbilityPanel_ID(id)) : ValueOf(master.GetItem_ID(id)));
  }
  return sum;
}

void PopupUseItem::Preview() {
  if (_mode == Mode::App) {
    PreviewPoints();
  } else {
    PreviewLevel();
  }
}

void PopupUseItem::PreviewLevel() {
  const ExpCurve curve(*_userCharacter);
  const ExpCurve::Progress now = curve.At(_userCharacter->lv, _userCharacter->exp);
  // Reach takes total experience: what the character has plus what the books add. With nothing
  // chosen the present state stands.
  const ExpCurve::Progress next = _selectItemDic.empty() ? now : curve.Reach(_userCharacter->exp + SelectedValue());
  const bool isAtCap = next.lv >= curve.MaxLv();

  _nowLvText->SetText(Golden(next.lv));
  _maxLvText->SetText(fmt::format("/{}", curve.MaxLv()));
  _nextExpText->SetText(isAtCap ? "0" : Golden(next.expToNext));
  // The present bar belongs to the old level. Going from level 12 at 80% to level 13 at 30%, it
  // would cover the new bar, so it is hidden.
  _expNow->SetActive(next.lv == now.lv);
  _expNow->SetFillAmount(now.fill);
  _expNext->SetFillAmount(next.fill);

  // At the cap no more can be added, but what is already chosen can still be used.
  for (const auto& [itemID, row] : _partsUseItemDic) row.part->SetPlusButtonInteractable(!isAtCap);
  _okButton->SetInteractable(!_selectItemDic.empty());
}

void PopupUseItem::PreviewPoints() {
  const int gain = SelectedValue();
  _prevText->SetText(std::to_string(_userCharacter->app));
  _nextText->SetText(std::to_string(_userCharacter->app + gain));
  // Looks at the points gained, so a selection worth nothing cannot be sent.
  _okButton->SetInteractable(gain != 0);
}

void PopupUseItem::Use() {
  // Parallel lists: three of 10301 and one of 10302 become {10301, 10302} and {3, 1}.
  std::vector<int> itemIDs, counts;
  for (const auto& [itemID, count] : _selectItemDic) {
    itemIDs.push_back(itemID);
    counts.push_back(count);
  }
  // Books are not fed twice: after a failure too, OK waits for the choice to change.
  if (_mode == Mode::CharacterLvUp) _okButton->SetInteractable(false);

  APIManager& api = APIManager::Inst();
  // The reply handler gets a copy of the selection as sent, since the player may change the live
  // one while waiting.
  const int targetID = _userCharacter->character_id;
  (_mode == Mode::App ? api.SendAbilityPanelUseApi(itemIDs, counts, targetID)
                      : api.SendItemUseApi(itemIDs, counts, targetID))
      .Then(this, [this, used = _selectItemDic] { OnUsed(used); });
}

void PopupUseItem::OnUsed(const Selection& used) {
  // Must be read before the character is replaced, or a level-up would go unnoticed.
  const int oldLv = _userCharacter->lv;
  // Relies on the store already holding the result of the use, and on the character being owned.
  _userCharacter = UserDataManager::Inst().GetCharacter(_userCharacter->character_id);
  _selectItemDic.clear();
  for (const auto& [itemID, count] : used) {
    const Row& row = _partsUseItemDic.at(itemID);
    // The amount is lowered before the row is reset, so the row shows what is left: 5 held and 3
    // used leave 2.
    row.item->amount -= count;
    ResetRow(row);
  }
  // Follows the row resets because it sets their plus buttons to suit the new level.
  Preview();
  if (_userCharacter->lv != oldLv) CallLvUpAnimation();
  // Comes last, when rows and preview are up to date. The level-up callback takes no argument, so
  // the points matter only to the other mode.
  _onUsed(_userCharacter->app);
}

void PopupUseItem::CallLvUpAnimation() {
  AssetManager::Inst().LoadPlaySE(AssetPaths::SE_CHARA_LV_UP);
  for (const Ref<Image>& image : {_lvUpEffectCircle, _lvUpImage}) {
    // A second level-up within the 2 seconds of the flash starts it over from clear.
    Tween::Kill(image);
    image->SetAlpha(0);
    Tween::Fade(image, 1, FLASH_IN_TIME).OnComplete(this, [image] { Tween::Fade(image, 0, FLASH_OUT_TIME); });
  }
}

}  // namespace VL
