/*
 * Joins the inventory's top screen to its model: the buttons are made once the model reports that
 * the items have arrived.
 */
#include "app/screen/BPresenter.h"
#include "engine/Ui.h"
#include "inventory/screen/ItemTopModel.h"
#include "inventory/screen/ItemTopView.h"

namespace VL {
namespace {

class ItemTopPresenter : public Presenter<ItemTopModel, ItemTopView> {
  void OnSetData() override { _view.SetData(_model); }
  void OnExit() override {}
};

const RegisterComponent<ItemTopPresenter> REGISTRATION("ItemTopPresenter");

}  // namespace
}  // namespace VL
