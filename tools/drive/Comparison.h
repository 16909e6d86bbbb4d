#pragma once

#include <functional>
#include <string>

#include "base/Json.h"
#include "tools/drive/Steps.h"

namespace VL::Drive {

/// Reads `[= | != | < | <= | > | >= | contains] VALUE` and makes the condition that `actual` compares so.
Condition ReadComparison(Words& words, std::function<Json()> actual);

}  // namespace VL::Drive
