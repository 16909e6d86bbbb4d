#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Json.h"

namespace VL::Sandbox {

/// An API request, decrypted. A field that is missing or of the wrong form is the client's fault: the readers throw
/// std::invalid_argument, which answers with a system error and fails a journey.
struct Request {
  bool Has(const std::string& name) const { return fields.contains(name); }
  const std::string& Text(const std::string& name) const;
  int Int(const std::string& name) const;
  /// Comma-separated numbers; the empty text is the empty list.
  std::vector<int> Ints(const std::string& name) const;
  /// A field that holds JSON text.
  Json Parsed(const std::string& name) const;

  std::string path{};
  std::map<std::string, std::string> fields{};
  bool isEncrypted = false;
};

}  // namespace VL::Sandbox
