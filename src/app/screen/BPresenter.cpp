/*
 * Links a model and a view to their presenter, and ends their lives on release.
 */
#include "app/screen/BPresenter.h"

namespace VL {

void BPresenter::Join(BModel& model, BView& view) {
  model._presenter = this;
  model._onSetData = {this, &BPresenter::OnSetData};
  view._presenter = this;
}

void BPresenter::Release(BModel& model, BView& view) {
  model.EndLife();
  view.EndLife();
}

}  // namespace VL
