/*
 * Declares the test of a guild post for one category of authority.
 */
#pragma once

#include "master/Enums.h"

namespace VL {

struct StructGuildPost;

namespace ExStructGuildPost {
bool IsGuildAuthority(const StructGuildPost& st, EGuildPostCategory category);
}

}  // namespace VL
