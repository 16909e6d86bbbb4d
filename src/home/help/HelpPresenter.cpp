#include "app/screen/BPresenter.h"
#include "engine/Ui.h"
#include "home/help/HelpModel.h"
#include "home/help/HelpView.h"

namespace VL {
namespace {

/// `UIHelp`: the game's help, or how to play in the arena.
class HelpPresenter : public Presenter<HelpModel, HelpView> {
  void OnSetData() override { _view.SetData(_model); }
  void OnExit() override {}
};

const RegisterComponent<HelpPresenter> REGISTRATION("HelpPresenter");

}  // namespace

}  // namespace VL
