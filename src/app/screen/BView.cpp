#include "app/screen/BView.h"

#include "app/screen/BPresenter.h"

namespace VL {

void BView::Init(BPresenter& presenter) { presenter.Reattach(); }

bool BView::CanRunTasks() const { return _presenter && _presenter->IsActiveInHierarchy(); }

}  // namespace VL
