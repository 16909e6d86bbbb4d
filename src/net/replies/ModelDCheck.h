#pragma once

#include <string>

#include "base/DictionaryExtension.h"

namespace VL::API {

/// The reply of "/common_api/dcheck".
struct ModelDCheck {
  explicit ModelDCheck(const Json& context) : domain(SafeLoad<std::string>(context, "domain")) {}

  /// The host to use from now on, or empty.
  std::string domain;
};

}  // namespace VL::API
