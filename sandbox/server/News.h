#pragma once

#include "sandbox/server/Call.h"

namespace VL::Sandbox {

/// An entry is unread, or a feed is waiting.
bool HasFreshNews(const Call& call);

}  // namespace VL::Sandbox
