#include "engine/input/TouchArea.h"

#include "engine/markup/Registry.h"

namespace VL {
namespace {

const RegisterComponent<TouchArea> REGISTRATION("TouchArea");
const RegisterElement<TouchArea> ELEMENT("touch");

}  // namespace

void TouchArea::RemoveAllListeners() {
  for (Listeners* listeners : {&onDown, &onUp, &onClick, &onExit, &onBeginDrag, &onDrag, &onEndDrag}) {
    listeners->Clear();
  }
}

}  // namespace VL
