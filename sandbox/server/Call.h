#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Random.h"
#include "sandbox/server/Account.h"
#include "sandbox/server/Master.h"
#include "sandbox/server/Refusal.h"
#include "sandbox/server/Request.h"

namespace VL::Sandbox {

/// What a route works with. See docs/sandbox.md.
struct Call {
  /// Puts the status, or a whole table of the account, in the reply, as it will be once the route has ended.
  void Include(const std::string& key) { included.push_back(key); }
  /// Leaves a changed table out of the reply, where the protocol says that the reply does not carry it.
  void Withhold(const std::string& key) { withheld.push_back(key); }
  /// Whether now lies between a row's "begin_at" and "end_at". Either may be empty.
  bool IsOpen(const Json& row) const;

  const Request& request;
  const Master& master;
  /// Every account as it was before this request, by user id.
  const std::map<int, Account>& allAccounts;
  RandomSource& random;
  const DateTime now;

  /// A working copy, which is kept only if the route returns. The records of the client's store that the route changes
  /// join the reply by themselves.
  Account account;
  /// The user id that this device logs in as from now on. An account transfer changes it.
  int deviceOwner = 0;
  Json reply = Json::object();
  std::vector<std::string> included{};
  std::vector<std::string> withheld{};
  /// The port on which clients reach this server, for a reply that sends them to another of its services.
  int port = 0;
};

}  // namespace VL::Sandbox
