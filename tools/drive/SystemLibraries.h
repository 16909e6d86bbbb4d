#pragma once

namespace VL::Drive {

/// The libraries that the window brought in stay loaded until the process ends. A display driver that is unloaded
/// with the display takes the names of its allocations with it, and what it still held would then be reported as
/// leaks of no known library, which no suppression can name.
void KeepSystemLibrariesLoaded();

}  // namespace VL::Drive
