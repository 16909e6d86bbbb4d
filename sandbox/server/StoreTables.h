#pragma once

#include "sandbox/server/Account.h"

// The part of an account that the client mirrors in its store.
namespace VL::Sandbox::StoreTables {

/// Adds the status and every table, as "/load" sends them.
void AddAll(Json& reply, const Account& account);
/// Adds the status if it differs, and the new and changed rows of each table. Keys that the reply has stay as they are.
void AddChanges(Json& reply, const Account& before, const Account& after);

}  // namespace VL::Sandbox::StoreTables
