#pragma once

#include <string>

#include "base/DateTime.h"
#include "base/Json.h"

namespace VL::API {

/// An entry of the gift box. The gift box screen holds these, not the store.
struct user_present_box {
  user_present_box() = default;
  explicit user_present_box(const Json& context);

  int id = 0;
  int user_id = 0;
  int user_id_from = 0;
  int present_type = 0;
  std::string message;
  int resource_type = 0;  ///< An `EItemCategory`.
  int resource_id = 0;
  int amount = 0;
  int is_received = 0;
  DateTime limited_at;
  DateTime created_at;
  DateTime updated_at;  ///< For a received gift, when it was received.
};

}  // namespace VL::API
