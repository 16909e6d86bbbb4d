#pragma once

#include <algorithm>

/// The catalogue of effect rigs, which tells an effect's id from a background's.
namespace VL::DefsEffect {

inline constexpr int EffectList[] = {
    11,     12,     13,     21,     22,     23,     31,     32,     33,     41,     42,     43,     52,
    53,     101,    102,    103,    104,    111,    1006,   2001,   2002,   2003,   2004,   2005,   2006,
    8001,   8002,   8003,   8004,   9001,   9002,   9005,   9006,   9008,   9009,   9011,   100011, 100021,
    100031, 100041, 100051, 100061, 100071, 100081, 100091, 100101, 100111, 100121, 100131, 100141, 200021,
    200031, 200042, 200051, 200062, 200071, 200082, 200091, 200101, 300012, 300021, 300032};

inline bool IsListed(int id) { return std::ranges::binary_search(EffectList, id); }

}  // namespace VL::DefsEffect
