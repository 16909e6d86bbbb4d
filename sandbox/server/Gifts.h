#pragma once

#include "sandbox/server/Call.h"

namespace VL::Sandbox {

/// The gifts that can still be received, oldest first.
Json WaitingGifts(const Call& call);

}  // namespace VL::Sandbox
