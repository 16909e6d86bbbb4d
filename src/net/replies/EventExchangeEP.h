#pragma once

#include <vector>

#include "base/Json.h"
#include "net/replies/Reward.h"

namespace VL::API {

/// The reply of "/user/exchange_ep".
struct EventExchangeEP {
  using Items = Reward;

  EventExchangeEP() = default;
  explicit EventExchangeEP(const Json& context);

  std::vector<Items> items;
};

}  // namespace VL::API
