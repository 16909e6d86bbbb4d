/*
 * Shows the square's background and a button for each entry of TownTopParam's ShopDataList. The
 * presenter calls SetData when its own data is set, and that makes the buttons. Pressing one opens
 * a shop selection popup, whose node goes into TownTopPresenter::PopupList so that the presenter
 * can destroy it on leaving.
 */
#include "town/top/TownTopView.h"

#include <algorithm>

#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "town/TownTopParam.h"
#include "town/shop/PopupTownTopShopSelect.h"
#include "town/top/PartsTownTopShopButton.h"
#include "town/top/TownTopPresenter.h"

namespace VL {

void TownTopView::Bind(Binder& children) { children(_backGround, "backGround")(_shopButtonGroup, "shopButtons"); }

void TownTopView::Init(BPresenter& presenter) {
  BView::Init(presenter);
  _backGround->LoadSprite("Textures/bg/Scenario/20301");
}

void TownTopView::SetData() {
  for (const auto& [townDate, shopData] : TownTopParam::Inst().ShopDataList) {
    // Only townDate is compared, so a facility that already has a button keeps it, and its
    // shopData is not renewed here.
    const bool isMade = std::ranges::any_of(_partsTownShopButtonList, [&](const Ref<PartsTownTopShopButton>& button) {
      return button->_shopData().townDate == townDate;
    });
    if (isMade) continue;
    const auto button = Instantiate<PartsTownTopShopButton>("PartsTownTopShopButton", *_shopButtonGroup);
    button->Init(townDate, shopData, PartsTownTopShopButton::ButtonType::NORMAL, {this, &TownTopView::OnSelectButton});
    _partsTownShopButtonList.push_back(button);
  }
}

void TownTopView::OnSelectButton(ETownDate eTownDate) {
  const Ref<PopupTownTopShopSelect> popup = PopupTownTopShopSelect::Create();
  popup->Init(eTownDate);
  popup->CallOpenPopup();
  TownTopPresenter::PopupList.push_back(&popup->GetNode());
}

}  // namespace VL
