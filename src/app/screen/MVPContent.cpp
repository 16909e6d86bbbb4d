/*
 * Looks up the presenter on a screen's node; null without a node.
 */
#include "app/screen/MVPContent.h"

#include "app/screen/BPresenter.h"
#include "engine/scene/Node.h"

namespace VL {

BPresenter* MVPContent::Presenter() const { return go ? go->GetComponent<BPresenter>() : nullptr; }

}  // namespace VL
