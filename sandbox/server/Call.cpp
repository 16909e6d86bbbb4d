/*
 * Decides whether a row's period holds the call's time, both ends included.
 */
#include "sandbox/server/Call.h"

#include "base/DictionaryExtension.h"

namespace VL::Sandbox {

bool Call::IsOpen(const Json& row) const {
  const auto bound = [&](const char* column) { return DateTime::TryParse(SafeLoad<std::string>(row, column)); };
  // A bound that does not parse becomes now, so its side passes.
  return bound("begin_at").value_or(now) <= now && now <= bound("end_at").value_or(now);
}

}  // namespace VL::Sandbox
