/*
 * Joins the organiser's model and view under a registered name: OnSetData hands the model to the
 * view, and leaving needs no work here.
 */
#include "app/screen/BPresenter.h"
#include "engine/Ui.h"
#include "quest/party/organize/OrganizeQuestModel.h"
#include "quest/party/organize/OrganizeQuestView.h"

namespace VL {
namespace {

class OrganizeQuestPresenter : public Presenter<OrganizeQuestModel, OrganizeQuestView> {
  void OnSetData() override { _view.SetData(_model); }
  void OnExit() override {}
};

const RegisterComponent<OrganizeQuestPresenter> REGISTRATION("OrganizeQuestPresenter");

}  // namespace
}  // namespace VL
