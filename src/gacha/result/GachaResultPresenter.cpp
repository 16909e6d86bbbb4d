#include "app/screen/BPresenter.h"
#include "engine/Ui.h"
#include "gacha/result/GachaResultModel.h"
#include "gacha/result/GachaResultView.h"

namespace VL {
namespace {

/// `UIGachaResult`: plays a draw. A redraw enters it again with the new reply, without a change of screen.
class GachaResultPresenter : public Presenter<GachaResultModel, GachaResultView> {
  void OnSetData() override { _view.SetData(_model); }
  void OnExit() override {}
};

const RegisterComponent<GachaResultPresenter> REGISTRATION("GachaResultPresenter");

}  // namespace
}  // namespace VL
