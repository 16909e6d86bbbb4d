/*
 * Runs the screen where runes are chosen for the slots of one piece. ReadSignData takes a snapshot
 * of the piece's runes, CreateSelectSignIcons draws one icon per slot from it, and each pick goes
 * through Choose, which updates the pending choices, the gold line, the buttons and the stock
 * still on offer. Carving, removal and opening a slot run through further popups. When they report
 * back, the snapshot must be read again before anything is redrawn or the grid is told, since all
 * of that works from the snapshot.
 */
#include "town/smith/PopupTownSelectSign.h"

#include <fmt/format.h>

#include "base/JP.h"
#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "inventory/detail/PopupDetailEquipment.h"
#include "master/DBManager.h"
#include "net/APIManager.h"
#include "player/UserDataManager.h"
#include "town/TownTopParam.h"
#include "town/panels/PartsTownNextEquipmentData.h"
#include "town/smith/PartsTownSelectSignIcon.h"
#include "town/smith/PopupTownConfirmSign.h"
#include "town/smith/PopupTownConfirmSmall.h"
#include "town/smith/PopupTownSelectReleaseSign.h"
#include "ui/ColorUtils.h"
#include "ui/EffectButton.h"
#include "ui/PopupHelpWindow.h"

namespace VL {
namespace {

const RegisterComponent<PopupTownSelectSign> REGISTRATION("PopupTownSelectSign");

constexpr const char* HELP_TITLE = "刻印の解除と拡張";

// Returns copies, so that amounts can be counted down for pending choices without touching the
// stock the whole town shares.
std::vector<API::user_item_sign> StockCopy() {
  std::vector<API::user_item_sign> copies;
  for (const API::user_item_sign& stock : TownTopParam::Inst().BlackSmithIndexData.user_item_sign) {
    copies.emplace_back(stock);
  }
  return copies;
}

}  // namespace

void PopupTownSelectSign::ChangeViewButton::ChangeColor(bool isAchieveOn) {
  // Lit, the whole switch answers a press; unlit, only its pale face, which is what the player sees of it.
  _buttonObj->SetTargetGraphic(isAchieveOn ? Ref<Graphic>(_buttonBase) : Ref<Graphic>(_buttonCover));
  _buttonObj->SetTintsChildren(isAchieveOn);
  // Cover and base swap colours, and the text takes the colour opposite to the cover it is read
  // against.
  _buttonCover->SetColor(isAchieveOn ? ColorUtils::TextDarkBrownColor : Color());
  _buttonBase->SetColor(isAchieveOn ? Color() : ColorUtils::TextDarkBrownColor);
  _changeViewText->SetColor(isAchieveOn ? Color() : ColorUtils::TextDarkBrownColor);
}

void PopupTownSelectSign::Bind(Binder& children) {
  children(_helpButton, "helpButton")(nextItem, "nextItem")(_grayCover, "grayCover")(_signContent, "signContent");
  children(_valueContent, "valueContent")(_decideButton, "decideButton")(_removeButton, "removeButton");
  children(_backButton, "backButton")(_selectPriceText, "selectPriceText");
  // The same node supplies both the button and its base image, hence the path used twice.
  children(_changeViewButton._buttonObj, "changeView")(_changeViewButton._buttonBase, "changeView");
  children(_changeViewButton._buttonCover, "changeView/cover")(_changeViewButton._changeViewText, "changeView/text");
}

void PopupTownSelectSign::Init(EItemCategory itemCategory, const TownItemPtr& selectItemData,
                               Action<const EquipmentSignDataParam&> UpdateGridIcon) {
  _itemCategory = itemCategory;
  _selectItemData = selectItemData;
  _updateGridIcon = std::move(UpdateGridIcon);
  PopupBaseFullScreen::Init(WINDOW_TYPE::Normal);
  _helpButton->SetOnClick(this, [] { PopupHelpWindow::Open(TUTORIAL_PAGE::TOWN_SIGN_SELECT, HELP_TITLE, true); });
  ReadSignData();
  nextItem->DestroyChildren();
  _partsTownNextEquipmentData = Instantiate<PartsTownNextEquipmentData>("PartsTownNextEquipmentData", *nextItem);
  FillPanel();
  UpdateView();

  _changeViewButton._buttonObj->SetOnClick(this, [this] {
    // Cover and values flip together and the switch takes its colour from the cover, so the three
    // agree as long as they start out equal, which UpdateView sees to.
    _grayCover->SetActive(!_grayCover->IsActive());
    _valueContent->SetActive(!_valueContent->IsActive());
    _changeViewButton.ChangeColor(_grayCover->IsActive());
  });
  _decideButton->SetOnClick(this, [this] {
    const auto confirm = PopupTownConfirmSign::Create();
    confirm->Init(_selectItemData, _decideSignDic, {this, [this] {
                                                      // Runs after a carving. The snapshot is read before
                                                      // UpdateView and the grid callback, as both use it;
                                                      // UpdateView then drops the choices that have just
                                                      // been carved.
                                                      for (const auto& icon : signIconList) icon->SetSelectEdge(false);
                                                      ReadSignData();
                                                      UpdateView();
                                                      _updateGridIcon(_signData);
                                                    }});
    confirm->CallOpenPopup();
  });
  _removeButton->SetOnClick(this, [this] {
    const auto release = PopupTownSelectReleaseSign::Create();
    // The grid behind shows the piece's runes too, so it hears of every carving and removal.
    release->Init(_selectItemData, _signData.nowSignDataDic, {this, [this] {
                                                                ReadSignData();
                                                                UpdateView();
                                                                _updateGridIcon(_signData);
                                                              }});
    release->CallOpenPopup();
  });
  _backButton->SetOnClick(this, [this] { CloseAndDestroy(); });
}

void PopupTownSelectSign::CallOpenPopup(Action<> openCompleteAction) {
  PopupBaseFullScreen::CallOpenPopup(std::move(openCompleteAction));
  // The help page opens by itself only while it is unread; the help button set in Init opens it at
  // any time.
  if (!PopupHelpWindow::IsAlreadyRead(TUTORIAL_PAGE::TOWN_SIGN_SELECT)) {
    PopupHelpWindow::Open(TUTORIAL_PAGE::TOWN_SIGN_SELECT, HELP_TITLE, false);
  }
}

// _signData is a copy that does not follow later changes to the piece, so this must run after each
// carving, removal or new slot.
void PopupTownSelectSign::ReadSignData() { _signData = TownTopUtils::GetSignData(_itemCategory, *_selectItemData); }

void PopupTownSelectSign::FillPanel() {
  _partsTownNextEquipmentData->Init(_itemCategory, *_selectItemData->SHOP_STOCK,
                                    {this,
                                     [this] {
                                       // Built on the press, so the detail popup gets the snapshot
                                       // as it stands then, not as it was when the panel was
                                       // filled.
                                       const auto detail = PopupDetailEquipment::Create();
                                       detail->Init(_itemCategory, *_selectItemData->SHOP_STOCK, _signData);
                                       detail->CallOpenPopup();
                                     }},
                                    false);
}

// Unlike UpdateView, this leaves the pending choices and the slot icons as they are.
void PopupTownSelectSign::Refresh() {
  FillPanel();
  _updateGridIcon(_signData);
}

// Puts the screen back to its state with nothing chosen. The choices are cleared before the gold
// line and the icons are made, because both read them and would otherwise show runes that are no
// longer pending.
void PopupTownSelectSign::UpdateView() {
  FillPanel();
  _decideSignDic.clear();
  SetCoinText();
  _decideButton->SetInteractable(false);
  _removeButton->SetInteractable(true);
  _grayCover->SetActive(false);
  _valueContent->SetActive(false);
  _changeViewButton.ChangeColor(false);
  CreateSelectSignIcons();
}

void PopupTownSelectSign::CreateSelectSignIcons() {
  for (const auto& icon : signIconList) {
    if (icon) icon->GetNode().DestroyNow();
  }
  signIconList.clear();
  RebuildChooseable();
  // Slots count from 1 in nowSignDataDic, while the icons and _decideSignDic count from 0, so slot
  // 3 has index 2. A slot without an entry gets rune 0, meaning nothing is carved there.
  for (int slot = 1; slot <= _signData.MaxSignNum; ++slot) {
    const int index = slot - 1;
    const auto set = _signData.nowSignDataDic.find(slot);
    const int defaultSign = set == _signData.nowSignDataDic.end() ? 0 : set->second;
    // A slot keeps showing the rune chosen for it when the slots are drawn again after one more is opened: what the
    // gold line counts and the decide button would carve must be on view.
    const auto pending = _decideSignDic.find(index);
    const int shownSign = pending == _decideSignDic.end() ? defaultSign : pending->second;
    const auto icon = Instantiate<PartsTownSelectSignIcon>("PartsTownSelectSignIcon", *_signContent);
    // The stock and the runes of the other slots are handed over as functions, not values: both
    // change with every pick in any slot, and an icon must see them as they are when it asks.
    icon->Init(
        _selectItemData, defaultSign, shownSign, index, _signData.ReleaseSignNum, shownSign == defaultSign,
        [this] { return _chooseable; }, *_valueContent,
        {this, [this, index, defaultSign](int picked) { Choose(index, defaultSign, picked); }},
        {this,
         [this] {
           ReadSignData();
           Refresh();
         }},
        {this, &PopupTownSelectSign::CallExtendSignSlot}, [this, index] { return RunesOutside(index); });
    signIconList.push_back(icon);
  }
}

std::vector<int> PopupTownSelectSign::RunesOutside(int index) const {
  // A rune that a piece may carry only once must not be offered again while another slot holds it or is to take it.
  std::vector<int> runes;
  // Say slots 1 and 2 hold runes 5 and 7, and 9 is pending for index 1. For index 0 the result is
  // only 9, because the 7 is about to be replaced; for index 1 it is only 5.
  for (const auto& [slotNo, sign] : _signData.nowSignDataDic) {
    if (slotNo - 1 != index && !_decideSignDic.contains(slotNo - 1)) runes.push_back(sign);
  }
  for (const auto& [other, sign] : _decideSignDic) {
    if (other != index) runes.push_back(sign);
  }
  return runes;
}

// Picking the carved rune again removes the entry, so the map holds real changes only and an empty
// map means nothing to carve. Removal is locked while choices are pending, because its callback
// ends in UpdateView, which would throw them away.
void PopupTownSelectSign::Choose(int index, int defaultSignID, int picked) {
  if (picked == defaultSignID) {
    _decideSignDic.erase(index);
  } else {
    _decideSignDic[index] = picked;
  }
  SetCoinText();
  _decideButton->SetInteractable(!_decideSignDic.empty());
  _removeButton->SetInteractable(_decideSignDic.empty());
  RebuildChooseable();
}

// Starts from the full stock each time instead of adjusting the last result, so changing or
// undoing a pick needs no give-back. With 3 of a rune in stock and two slots set to take it, 1 is
// left on offer.
void PopupTownSelectSign::RebuildChooseable() {
  _chooseable = StockCopy();
  for (const auto& [index, sign] : _decideSignDic) {
    const auto copy = std::ranges::find(_chooseable, sign, &API::user_item_sign::sign_id);
    if (copy != _chooseable.end()) copy->amount -= 1;
  }
}

// Shows the gold held and what would remain: with 1000 gold and pending runes priced 300 and 200,
// it reads 1000 and 500. A rune missing from the master data adds nothing.
void PopupTownSelectSign::SetCoinText() {
  std::int64_t sum = 0;
  for (const auto& [index, sign] : _decideSignDic) {
    if (const StructItemSign* rune = DBManager::Inst().GetItemSign_ID(sign)) sum += rune->price;
  }
  const std::int64_t gold = UserDataManager::Inst()._user_status->GetGold(0);
  _selectPriceText->SetText(
      fmt::format("所持del {} ▶ <color=#{}>{}</color>", gold, ColorUtils::NextOrangeColorString, gold - sum));
}

void PopupTownSelectSign::CallExtendSignSlot() {
  const EEquipmentType type = TownTopUtils::GetEItemCategoryToEEquipmentType(
      static_cast<EItemCategory>(_selectItemData->SHOP_STOCK->resource_type));
  auto& stock = TownTopParam::Inst().BlackSmithIndexData.user_item_sign;
  const auto black = std::ranges::find(stock, TownTopUtils::BlackSignID, &API::user_item_sign::sign_id);
  const int held = black == stock.end() ? 0 : black->amount;
  const StructItemSign* rune = DBManager::Inst().GetItemSign_ID(TownTopUtils::BlackSignID);
  const std::string name = rune ? std::string(rune->name) : "";
  const auto confirm = PopupTownConfirmSmall::Create();
  const Ref<PopupTownConfirmSmall> small = confirm;
  confirm->Init("RELEASE", Strings::Format(JP::TownTop_SignExtendText, name), name, std::to_string(held),
                std::to_string(held - 1),
                {this,
                 [this, small, type, held] {
                   API::APIManager::Inst()
                       .SendEquipmentExtendSignSlotApi(ToInt(type), _selectItemData->SHOP_STOCK->id)
                       .Then(this, [this, small, held](const Json&) {
                         // The piece with its new slot is in the store already.
                         auto& signs = TownTopParam::Inst().BlackSmithIndexData.user_item_sign;
                         // Looked up again when the answer arrives, since an iterator kept from
                         // before the request could be invalid if the list had changed in between.
                         const auto black =
                             std::ranges::find(signs, TownTopUtils::BlackSignID, &API::user_item_sign::sign_id);
                         if (black != signs.end()) black->amount = held - 1;
                         ReadSignData();
                         // The icons are redrawn without UpdateView, so runes already chosen for
                         // other slots stay pending. The snapshot has to be read first, as the
                         // number of open slots comes from it.
                         CreateSelectSignIcons();
                         Refresh();
                         if (small) small->CloseAndDestroy();
                       });
                 }},
                {this, [small] {
                   if (small) small->CloseAndDestroy();
                 }});
  confirm->CallOpenPopup();
}

}  // namespace VL
