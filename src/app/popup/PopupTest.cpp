/*
 * Registers `PopupTest` as a component under its own name.
 */
#include "app/popup/PopupTest.h"

#include "engine/markup/Registry.h"

namespace VL {

const RegisterComponent<PopupTest> REGISTRATION("PopupTest");

}  // namespace VL
