/*
 * Derives the bar's screen from the name of the node passed as context, then signals the change.
 */
#include "home/BarModel.h"

#include "engine/scene/Node.h"

namespace VL {

void BarModel::SetData(bool, const ScreenContext& param) {
  _mainView.reset();
  if (const auto* view = ContextAs<Ref<Node>>(param); view && *view) {
    // An unknown name becomes INVALID, which is distinct from empty.
    _mainView = TryParseEUINames((*view)->Name()).value_or(EUINames::INVALID);
  }
  _onSetData();
}

}  // namespace VL
