/*
 * Shows the outcome of one receive request, with an entry for each gift passed in and one warning
 * for them all. Init clears the container before filling it, so entries do not pile up if it is
 * called again.
 */
#include "home/gift/PopupPresentGetItem.h"

#include "base/IEnumerableExtention.h"
#include "engine/Ui.h"
#include "engine/text/Text.h"
#include "inventory/parts/PartsItemDetail.h"
#include "ui/EffectButton.h"

namespace VL {
namespace {

const RegisterComponent<PopupPresentGetItem> REGISTRATION("PopupPresentGetItem");

}  // namespace

void PopupPresentGetItem::Bind(Binder& children) {
  children(_content, "content")(_warningBase, "warning")(_warningText, "warningText");
  children.Get<EffectButton>("okButton").OnClick(this, [this] { CloseAndDestroy(); });
}

void PopupPresentGetItem::Init(const std::vector<API::user_present_box>& userPresentBoxes,
                               const std::vector<int>& errorIDs, const std::vector<int>& unReceiveIDs) {
  PopupBaseSpread::Init("ITEM GET", WINDOW_TYPE::NORMAL);
  _content->DestroyChildren();
  for (const API::user_present_box& gift : userPresentBoxes) {
    PartsItemDetail::Create(*_content)->Init(gift, ContainsTarget(errorIDs, gift.id),
                                             ContainsTarget(unReceiveIDs, gift.id));
  }
  _warningBase->SetActive(!unReceiveIDs.empty() || !errorIDs.empty());
  // One text covers both kinds of failure, and lack of room comes first: with an error for 5 and
  // no room for 6, only the limit is mentioned.
  _warningText->SetText(unReceiveIDs.empty() ? "受取に失敗しましたプレゼントがあります"
                                             : "所持数上限を越えたため受け取れないプレゼントがあります");
}

}  // namespace VL
