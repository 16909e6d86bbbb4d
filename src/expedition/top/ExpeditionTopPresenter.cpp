/*
 * Joins the expedition model to its view: when the model reports its data, the view receives the
 * model and draws from it.
 */
#include "app/screen/BPresenter.h"
#include "engine/Ui.h"
#include "expedition/top/ExpeditionTopModel.h"
#include "expedition/top/ExpeditionTopView.h"

namespace VL {
namespace {

/// `UIExpeditionTop`.
class ExpeditionTopPresenter : public Presenter<ExpeditionTopModel, ExpeditionTopView> {
  void OnSetData() override { _view.SetData(_model); }
  void OnExit() override {}
};

const RegisterComponent<ExpeditionTopPresenter> REGISTRATION("ExpeditionTopPresenter");

}  // namespace
}  // namespace VL
