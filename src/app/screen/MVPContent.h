#pragma once

#include "app/screen/ScreenContext.h"
#include "base/EUINames.h"
#include "engine/core/Ref.h"

namespace VL {

class BPresenter;
class Node;

enum class TransitionType { None, Slide, SlideRevirse, Fade, FadeMask, AddOn, Hide, HideOff };

/// The screen manager's record of one screen, with the latest change that was queued to it.
struct MVPContent {
  BPresenter* Presenter() const;

  EUINames name = EUINames::INVALID;
  /// Empty for a screen of another scene root, which that root's manager makes.
  Ref<Node> go;
  TransitionType transitionType = TransitionType::None;
  ScreenContext context;
  bool first = true;
};

}  // namespace VL
