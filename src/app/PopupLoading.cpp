/*
 * Shows one shared loading popup on the front canvas while at least one of its flags is set. Inst
 * creates it on first use and finds it by name afterwards.
 */
#include "app/PopupLoading.h"

#include "app/screen/CanvasHelper.h"
#include "app/screen/MVPManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"

namespace VL {
namespace {

const RegisterComponent<PopupLoading> REGISTRATION("PopupLoading");

constexpr Color ON_COLOR = Color::BLACK.WithAlpha(0.25f);
constexpr Color OFF_COLOR = Color::CLEAR;

}  // namespace

PopupLoading& PopupLoading::Inst() {
  Node& canvas = MVPManager::FrontCanvas();
  if (const Node* made = CanvasHelper::FindOn(canvas, "PopupLoading")) return *made->GetComponent<PopupLoading>();
  return *Instantiate<PopupLoading>("PopupLoading", canvas);
}

void PopupLoading::Bind(Binder& children) { children(_bg, "bg"); }

void PopupLoading::Set(bool& flag, bool value) {
  flag = value;
  UpdateSetting();
}

void PopupLoading::UpdateSetting() {
  const bool wanted = _isAPI || _isMVP || _isManual;
  // Setting a second flag while the popup is up returns here, so the backdrop keeps the colour it
  // was shown with.
  if (wanted == IsActive()) return;
  SetActive(wanted);
  _bg->SetColor(_isAPI ? ON_COLOR : OFF_COLOR);
}

}  // namespace VL
