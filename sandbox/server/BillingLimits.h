#pragma once

#include "sandbox/server/Call.h"

// What each age bracket may spend on stones in a calendar month.
namespace VL::Sandbox {

constexpr int LAST_AGE_BRACKET = 3;

/// In yen. A bracket that has not been declared may spend nothing; the adults' has no practical limit.
int MonthlyLimit(int ageType);
/// Starts the month's sum afresh when the last purchase was in another month.
void StartBillingMonth(Call& call);

}  // namespace VL::Sandbox
