/*
 * Connects the map's model and view: once the data is set, the view receives the whole model and
 * draws from it, and leaving the screen needs no work.
 */
#include "app/screen/BPresenter.h"
#include "engine/Ui.h"
#include "expedition/map/ExpeditionMapModel.h"
#include "expedition/map/ExpeditionMapView.h"

namespace VL {
namespace {

/// `UIExpeditionMap`.
class ExpeditionMapPresenter : public Presenter<ExpeditionMapModel, ExpeditionMapView> {
  void OnSetData() override { _view.SetData(_model); }
  void OnExit() override {}
};

const RegisterComponent<ExpeditionMapPresenter> REGISTRATION("ExpeditionMapPresenter");

}  // namespace
}  // namespace VL
