/*
 * Gives views their default preparation and load checks, and lets their tasks run only while the
 * presenter is active in the hierarchy.
 */
#include "app/screen/BView.h"

#include "app/screen/BPresenter.h"
#include "base/Log.h"
#include "engine/draw/Image.h"
#include "engine/input/Button.h"
#include "engine/scene/Node.h"

namespace VL {

void BView::Init(BPresenter& presenter) { presenter.Reattach(); }

bool BView::SAFE_LOAD(const Ref<const Object>& target, std::string_view path) const {
  if (!target) LogWarning(_presenter ? _presenter->GetNode().Name() : "", fmt::format("SAFE_LOAD > {}", path));
  return bool(target);
}

bool BView::SAFE_LOAD_BUTTON(const Ref<Button>& button, std::string_view path) {
  // Null stands for a missing button as well as one whose target is no `Image`; the log tells them
  // apart.
  const Ref<Image> image = button ? button->TargetGraphic().As<Image>() : nullptr;
  if (!image) {
    LogError(button ? "SAFE_LOAD_BUTTON(targetGraphic is null)" : "SAFE_LOAD_BUTTON(null)");
    return false;
  }
  if (image->GetSprite()) return true;
  image->LoadSprite(path);
  LogWarning(fmt::format("SAFE_LOAD_BUTTON > {}", path));
  // False although the picture was just requested, as it was not there before.
  return false;
}

bool BView::CanRunTasks() const { return _presenter && _presenter->IsActiveInHierarchy(); }

}  // namespace VL
