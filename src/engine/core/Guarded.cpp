/*
 * Rethrows the exception being handled to learn its type; outside a catch block that throw would
 * end the program.
 */
#include "engine/core/Guarded.h"

#include <exception>
#include <string>

#include "base/Faults.h"

namespace VL {

void ReportEscapedException() {
  try {
    throw;
  } catch (const std::exception& error) {
    Faults::Report(std::string("exception: ") + error.what());
  } catch (...) {
    Faults::Report("exception of an unknown type");
  }
}

}  // namespace VL
