#include "app/screen/BPresenter.h"
#include "engine/Ui.h"
#include "home/other/OtherTopModel.h"
#include "home/other/OtherTopView.h"

namespace VL {
namespace {

/// `UIOtherTop`: account transfer, cache clear, support and licences, laid over the title or any screen of the game.
class OtherTopPresenter : public Presenter<OtherTopModel, OtherTopView> {
  void OnSetData() override { _view.SetData(_model); }
  void OnExit() override {}
};

const RegisterComponent<OtherTopPresenter> REGISTRATION("OtherTopPresenter");

}  // namespace

}  // namespace VL
