/*
 * Registers the header's presenter by name and hands each new model to its view.
 */
#include "home/header/HeaderPresenter.h"

#include "engine/Ui.h"

namespace VL {
namespace {

const RegisterComponent<HeaderPresenter> REGISTRATION("HeaderPresenter");

}  // namespace

void HeaderPresenter::OnSetData() { _view.SetData(_model); }

}  // namespace VL
