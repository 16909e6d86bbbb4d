/*
 * Joins the book's model to its view: when the model's data is ready, the view receives the model
 * and starts listing.
 */
#include "app/screen/BPresenter.h"
#include "engine/Ui.h"
#include "home/book/PictureBookModel.h"
#include "home/book/PictureBookView.h"

namespace VL {
namespace {

/// `UIPictureBook`.
class PictureBookPresenter : public Presenter<PictureBookModel, PictureBookView> {
  void OnSetData() override { _view.SetData(_model); }
  void OnExit() override {}
};

const RegisterComponent<PictureBookPresenter> REGISTRATION("PictureBookPresenter");

}  // namespace

}  // namespace VL
