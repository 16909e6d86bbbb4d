/*
 * Joins the item list's model to its view: when the model reports that its data is ready, the view
 * is filled from it.
 */
#include "app/screen/BPresenter.h"
#include "engine/Ui.h"
#include "inventory/screen/ItemListModel.h"
#include "inventory/screen/ItemListView.h"

namespace VL {
namespace {

class ItemListPresenter : public Presenter<ItemListModel, ItemListView> {
  void OnSetData() override { _view.SetData(_model); }
  void OnExit() override {}
};

const RegisterComponent<ItemListPresenter> REGISTRATION("ItemListPresenter");

}  // namespace
}  // namespace VL
