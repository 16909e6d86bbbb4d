/*
 * Registers the town's presenter and, when the town is left, destroys the popups gathered in its
 * static list.
 */
#include "town/top/TownTopPresenter.h"

#include "engine/Ui.h"

namespace VL {
namespace {

const RegisterComponent<TownTopPresenter> REGISTRATION("TownTopPresenter");

}  // namespace

std::vector<Ref<Node>> TownTopPresenter::PopupList;

void TownTopPresenter::Dispose() {
  for (const Ref<Node>& popup : PopupList) {
    if (popup) popup->Destroy();
  }
  PopupList.clear();
}

}  // namespace VL
