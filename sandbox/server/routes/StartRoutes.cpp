#include "sandbox/server/Routes.h"
#include "sandbox/server/StoreTables.h"

namespace VL::Sandbox {
namespace {

// The empty domain keeps the client on the host that it already talks to.
void CheckDomain(Call& call) { call.reply["domain"] = ""; }

void LogIn(Call& call) {
  call.account["last_login"] = call.now.ToString();
  call.reply["user_id"] = call.account.Id();
}

void Load(Call& call) { StoreTables::AddAll(call.reply, call.account); }

const Routes ROUTES = {{"/common_api/dcheck", CheckDomain}, {"/user/login", LogIn}, {"/load", Load}};

}  // namespace
}  // namespace VL::Sandbox
