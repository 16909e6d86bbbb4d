#include "app/screen/BPresenter.h"
#include "engine/Ui.h"
#include "gacha/top/GachaTopModel.h"
#include "gacha/top/GachaTopView.h"

namespace VL {
namespace {

/// `UIGachaTop`: the tabs and draws of the gacha. It takes no context.
class GachaTopPresenter : public Presenter<GachaTopModel, GachaTopView> {
  void OnSetData() override { _view.SetData(_model); }
  void OnExit() override {}
};

const RegisterComponent<GachaTopPresenter> REGISTRATION("GachaTopPresenter");

}  // namespace
}  // namespace VL
