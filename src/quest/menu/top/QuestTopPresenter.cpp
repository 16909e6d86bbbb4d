/*
 * Tells the quest top view to refresh once the model's tables are loaded; the view fetches its own
 * data, so no model is passed.
 */
#include "app/screen/BPresenter.h"
#include "engine/Ui.h"
#include "quest/menu/top/QuestTopModel.h"
#include "quest/menu/top/QuestTopView.h"

namespace VL {
namespace {

class QuestTopPresenter : public Presenter<QuestTopModel, QuestTopView> {
  void OnSetData() override { _view.SetData(); }
  void OnExit() override {}
};

const RegisterComponent<QuestTopPresenter> REGISTRATION("QuestTopPresenter");

}  // namespace
}  // namespace VL
