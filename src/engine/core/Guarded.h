#pragma once

namespace VL {

/// Reports the exception that is being handled as a fault.
void ReportEscapedException();

/// Runs game code from the engine. An exception is reported and goes no further; the result is false then.
template <class Body>
bool Guarded(Body&& body) {
  try {
    body();
    return true;
  } catch (...) {
    ReportEscapedException();
    return false;
  }
}

}  // namespace VL
