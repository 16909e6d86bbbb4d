/*
 * Ties the event screen's model to its view: when the model reports its data, the view is filled
 * from it. Leaving needs no work here.
 */
#include "app/screen/BPresenter.h"
#include "engine/Ui.h"
#include "quest/menu/event/QuestEventTopModel.h"
#include "quest/menu/event/QuestEventTopView.h"

namespace VL {
namespace {

class QuestEventTopPresenter : public Presenter<QuestEventTopModel, QuestEventTopView> {
  void OnSetData() override { _view.SetData(_model); }
  void OnExit() override {}
};

const RegisterComponent<QuestEventTopPresenter> REGISTRATION("QuestEventTopPresenter");

}  // namespace
}  // namespace VL
