/*
 * Caps what a player may spend in a month by age bracket, and clears the running sum once the
 * month has changed.
 */
#include "sandbox/server/BillingLimits.h"

#include <climits>

#include "base/DictionaryExtension.h"

namespace VL::Sandbox {

int MonthlyLimit(int ageType) {
  switch (ageType) {
    case 1: return 5000;
    case 2: return 20000;
    case 3: return INT_MAX;
    default: return 0;
  }
}

void StartBillingMonth(Call& call) {
  Json& status = call.account.Status();
  const auto last = GetDateTimeNull(status, "last_billing_at");
  // Without an earlier purchase the sum also becomes 0.
  if (!last || last->ToString("yyyy-MM") != call.now.ToString("yyyy-MM")) status["billing_monthly_price"] = 0;
}

}  // namespace VL::Sandbox
