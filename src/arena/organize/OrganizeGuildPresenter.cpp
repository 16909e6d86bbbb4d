/*
 * Joins the organiser's model and view: when the model's data is set, the view is filled from it,
 * and leaving needs no work here.
 */
#include "app/screen/BPresenter.h"
#include "arena/organize/OrganizeGuildModel.h"
#include "arena/organize/OrganizeGuildView.h"
#include "engine/Ui.h"

namespace VL {
namespace {

class OrganizeGuildPresenter : public Presenter<OrganizeGuildModel, OrganizeGuildView> {
  void OnSetData() override { _view.SetData(_model); }
  void OnExit() override {}
};

const RegisterComponent<OrganizeGuildPresenter> REGISTRATION("OrganizeGuildPresenter");

}  // namespace
}  // namespace VL
