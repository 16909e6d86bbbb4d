/*
 * Registers the steps and conditions that alter or read the sandbox server: its clock, its faults,
 * its sockets and the player's account. RunSandboxStep picks the action by the word that follows.
 * Edits and comparisons of the account turn it into JSON and find their place with Locate; only
 * edits turn the JSON back into an account.
 */
#include "base/Strings.h"
#include "sandbox/server/RelativeTime.h"
#include "sandbox/server/Rewards.h"
#include "sandbox/server/Server.h"
#include "tools/drive/Comparison.h"
#include "tools/drive/Steps.h"

// The steps and conditions that begin with "sandbox"; docs/sandbox.md lists them.

namespace VL::Drive {
namespace {

using Sandbox::Call;
using Sandbox::Fault;
using Sandbox::Server;

/// One step of a path: a key of a map, or the first row of a table with "column=value". Null when there is no such row.
Json* StepInto(Json& value, const std::string& step) {
  const size_t equals = step.find('=');
  // An array has no keys, so a plain key gives null there. In an object, `[]` adds a missing key
  // with a null value, which lets `set` create a last key that was not there.
  if (equals == std::string::npos) return value.is_array() ? nullptr : &value[step];
  const std::string wanted = step.substr(equals + 1);
  // Parsing without exceptions tells numbers from plain text: `102` is compared as a number, while
  // `abc` is discarded and compared as a string.
  const Json number = Json::parse(wanted, nullptr, false);
  return Sandbox::FindRow(value, {{step.substr(0, equals), number.is_discarded() ? Json(wanted) : number}});
}

/// "user_status/ap", "user_character/character_id=102/lv".
Json* Locate(Json& account, const std::string& path) {
  Json* value = &account;
  for (const std::string& step : Strings::Split(path, "/")) {
    // Once a step finds nothing, the rest are passed over and the null reaches the caller.
    if (value) value = StepInto(*value, step);
  }
  return value;
}

// Reads a path and a value, then lets `edit` change that place in a JSON copy of the account. The
// copy replaces the account only after the edit, so a path that leads nowhere leaves the account
// as it was.
void EditAccount(Server& server, Words& words, void (*edit)(Json& target, Json value)) {
  const std::string path = words.Text("a path in the account");
  Json value = words.Value();
  Sandbox::ResolveDates(value, server.Now());
  server.ChangePlayer([&](Call& call) {
    Json account = call.account.ToJson();
    Json* target = Locate(account, path);
    if (!target) throw Failure("the account has no " + path);
    edit(*target, value);
    call.account = Sandbox::Account(account);
  });
}

Sandbox::Resource ReadResource(Words& words) {
  // Braces evaluate from left to right, which fixes the order of the words as category, id,
  // amount.
  return {static_cast<EItemCategory>(words.Integer("an item category")), words.Integer("an id"),
          words.Integer("an amount")};
}

void SetClock(Server& server, Words& words) {
  const std::string time = words.Text("a date, or a span such as +2h");
  const std::optional<DateTime> date = DateTime::TryParse(time);
  // Text that is no date is taken as a span from the server's present time, so `+2h` moves the
  // clock on by two hours.
  server.SetNow(date ? *date : server.Now() + Sandbox::ParseSpan(time));
}

// Reads a single option. AddFault calls it until the words run out, so options can be combined,
// and a later one overwrites an earlier one that sets the same member.
void ReadFaultOption(Fault& fault, Words& words) {
  if (words.Accept("status")) {
    fault.resStatus = words.Integer("a res_status");
  } else if (words.Accept("code")) {
    fault.errCode = words.Integer("an err_code");
  } else if (words.Accept("message")) {
    fault.errMsg = words.Text("a message");
  } else if (words.Accept("garbage")) {
    // Neither JSON nor valid UTF-8, as the last two bytes cannot occur in UTF-8.
    fault.body = "<html>\xff\xfe";
  } else if (words.Accept("body")) {
    fault.body = words.Text("a body");
  } else if (words.Accept("cut")) {
    fault.cutsRequest = true;
  } else if (words.Accept("lose")) {
    fault.cutsReply = true;
  } else if (words.Accept("http")) {
    fault.httpStatus = words.Integer("an HTTP status");
  } else if (words.Accept("stall")) {
    fault.stall = TimeSpan::FromSeconds(words.Duration());
  } else if (words.Accept("without")) {
    fault.patch[words.Text("a key")] = nullptr;
  } else if (words.Accept("with")) {
    // The key needs a statement of its own: an assignment evaluates its right side first and would
    // read the value before the key.
    const std::string key = words.Text("a key");
    fault.patch[key] = words.Value();
  } else if (words.Accept("always")) {
    fault.times = Fault::ALWAYS;
  } else {
    // Reached by any word not known above, so a misspelt option fails here.
    words.Expect("times");
    fault.times = words.Integer("a count");
  }
}

void AddFault(Server& server, Words& words) {
  if (words.Accept("clear")) return server.ClearFaults();
  Fault fault{.path = words.Text("a path")};
  while (!words.AtEnd()) ReadFaultOption(fault, words);
  server.AddFault(std::move(fault));
}

void RunSandboxStep(Session& session, Words& words) {
  Server& server = session.Server();
  if (words.Accept("clock")) {
    SetClock(server, words);
  } else if (words.Accept("fault")) {
    AddFault(server, words);
  } else if (words.Accept("set")) {
    EditAccount(server, words, [](Json& target, Json value) { target = std::move(value); });
  } else if (words.Accept("add")) {
    // Adding to a null makes it an array, so a missing last key becomes a table with this one row.
    EditAccount(server, words, [](Json& table, Json row) { table.push_back(std::move(row)); });
  } else if (words.Accept("sockets")) {
    words.Expect("drop");
    server.Sockets().DropAll();
  } else if (words.Accept("gift")) {
    server.ChangePlayer([&](Call& call) { SendGift(call, ReadResource(words), "運営からの贈り物です。"); });
  } else {
    words.Expect("grant");
    server.ChangePlayer([&](Call& call) { Grant(call, ReadResource(words)); });
  }
}

Condition AccountHolds(Session& session, Words& words) {
  // Read before the path, as in `sandbox count PATH`.
  const bool counts = words.Accept("count");
  return ReadComparison(words, [&session, counts, path = words.Text("a path in the account")]() -> Json {
    // A fresh copy on each look, so the comparison follows the account, and keys that Locate adds
    // do not reach the server.
    Json account = session.Server().Player().ToJson();
    const Json* value = Locate(account, path);
    // A missing path counts as 0, and so does a null; a single number or text counts as 1.
    if (counts) return value ? value->size() : 0;
    return value ? *value : Json();
  });
}

const RegisterSteps STEPS{
    {"account", [](Session& session, Words& words) { session.ChooseAccount(words.Text("an account's name")); }},
    {"files",
     [](Session& session, Words& words) {
       words.Expect("from");
       words.Expect("nginx");
       // Without `for` the name is the loopback address.
       session.ServeFilesFromNginx(words.Accept("for") ? words.Text("the certificate's name") : "127.0.0.1");
     }},
    {"sandbox", RunSandboxStep},
};

const RegisterConditions CONDITIONS{{"sandbox", AccountHolds}};

}  // namespace
}  // namespace VL::Drive
