/*
 * Keeps one dot for each page of a pager. `Bind` finds the pager and `Awake` hands it `SetTips`,
 * which the pager calls with the current page and the count; dots are then added or destroyed to
 * match, and their pictures set again. Once `AddTipsButton` has stored an action, `WireDots` makes
 * each dot a button.
 */
#include "ui/paging/PageScrollTips.h"

#include "assets/AssetManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "ui/EffectButton.h"
#include "ui/paging/FindNearby.h"
#include "ui/paging/Pager.h"

namespace VL {
namespace {

const RegisterComponent<PageScrollTips> REGISTRATION("PageScrollTips");

}  // namespace

void PageScrollTips::Configure(Attributes& attributes) {
  attributes("pager", _pagerId)("onTip", _onTip)("offTip", _offTip);
}

void PageScrollTips::Bind(Binder&) {
  if (!_pager) _pager = FindNearby<Pager>(GetNode(), _pagerId);
}

void PageScrollTips::Awake() {
  if (_pager) _pager->SetTipsCallback({this, &PageScrollTips::SetTips});
}

SpritePtr PageScrollTips::SpriteOf(int, bool isCurrent) const {
  return AssetManager::LoadSprite(isCurrent ? _onTip : _offTip);
}

void PageScrollTips::SetTips(int now, int max) {
  Node& bar = GetNode();
  const int before = bar.ChildCount();
  while (bar.ChildCount() > std::max(max, 0)) bar.Child(0).DestroyNow();
  while (bar.ChildCount() < max) Instantiate("PageTip", bar).SetName("tip");
  // Dots are destroyed from the front, so those left would still turn to their old page numbers
  // unless wired again.
  if (bar.ChildCount() != before) WireDots();
  for (int page = 0; page < max; ++page) bar.Child(page).GetComponent<Image>()->SetSprite(SpriteOf(page, page == now));
}

void PageScrollTips::AddTipsButton(Action<int> buttonAction) {
  _buttonAction = std::move(buttonAction);
  WireDots();
}

void PageScrollTips::WireDots() {
  if (!_buttonAction) return;
  for (int page = 0; page < GetNode().ChildCount(); ++page) {
    GetNode().Child(page).GetOrAddComponent<EffectButton>().SetOnClick(this, [this, page] {
      _pager->TurnTo(page);
      (*_buttonAction)(page);
    });
  }
}

}  // namespace VL
