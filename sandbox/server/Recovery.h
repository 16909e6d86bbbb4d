#pragma once

#include "base/DateTime.h"
#include "base/Json.h"

namespace VL::Sandbox {

/// Adds the AP and EP that time has brought to a "user_status", and works out "latest_ap" and "latest_ep". The server
/// does this before and after every route, so a route simply reads and writes "ap" and "ep".
void RecoverPoints(Json& status, DateTime now);

}  // namespace VL::Sandbox
