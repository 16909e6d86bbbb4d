#include "tools/drive/SystemLibraries.h"

#include <dlfcn.h>
#include <link.h>

namespace VL::Drive {

void KeepSystemLibrariesLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void*) {
        // Another reference that is never given back; the library is not loaded a second time.
        if (library->dlpi_name && *library->dlpi_name)
          dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace VL::Drive
