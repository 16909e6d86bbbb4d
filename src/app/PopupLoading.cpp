#include "app/PopupLoading.h"

#include "app/screen/MVPManager.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"

namespace VL {
namespace {

const RegisterComponent<PopupLoading> REGISTRATION("PopupLoading");

constexpr Color ON_COLOR = Color::BLACK.WithAlpha(0.25f);
constexpr Color OFF_COLOR = Color::CLEAR;
constexpr int TIP_STEPS = 6;
constexpr int FRAMES_PER_STEP = Engine::FRAMES_PER_SECOND / 10;

}  // namespace

PopupLoading& PopupLoading::Inst() {
  Node& canvas = MVPManager::FrontCanvas();
  for (Node& child : canvas.Children()) {
    if (child.Name() == "PopupLoading") return *child.GetComponent<PopupLoading>();
  }
  return *Instantiate<PopupLoading>("PopupLoading", canvas);
}

void PopupLoading::Bind(Binder& children) { children(_bg, "bg")(_tip, "tip"); }

void PopupLoading::Update() {
  const auto index = static_cast<float>(Engine::Inst().FrameCount() / FRAMES_PER_STEP % TIP_STEPS);
  _tip->SetRotation(360 - 360.0f / TIP_STEPS * index);
}

void PopupLoading::Set(bool& flag, bool value) {
  flag = value;
  UpdateSetting();
}

void PopupLoading::UpdateSetting() {
  const bool wanted = _isAPI || _isMVP || _isManual;
  if (wanted == IsActive()) return;
  SetActive(wanted);
  _bg->SetColor(_isAPI ? ON_COLOR : OFF_COLOR);
}

}  // namespace VL
