/*
 * Passes the loaded memory stone lists to the view each time the model reports its data, and has
 * nothing to release on exit.
 */
#include "app/screen/BPresenter.h"
#include "engine/Ui.h"
#include "quest/menu/stone/QuestMemoryStoneTopModel.h"
#include "quest/menu/stone/QuestMemoryStoneTopView.h"

namespace VL {
namespace {

class QuestMemoryStoneTopPresenter : public Presenter<QuestMemoryStoneTopModel, QuestMemoryStoneTopView> {
  void OnSetData() override { _view.SetData(_model); }
  void OnExit() override {}
};

const RegisterComponent<QuestMemoryStoneTopPresenter> REGISTRATION("QuestMemoryStoneTopPresenter");

}  // namespace
}  // namespace VL
