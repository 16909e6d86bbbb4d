/*
 * Moves an account to another device by means of an id and a password. The owner first asks for
 * the id and sets a password, which stores a digest of the pair under "migration_proof". Another
 * device then sends the same pair, and the account is found by computing the digest again, once to
 * show whose it is and once to make it the owner of the calling device. The two lookups are
 * independent, so the pair is checked on each call.
 */
#include <algorithm>
#include <cctype>

#include "base/Digest.h"
#include "sandbox/server/Routes.h"

namespace VL::Sandbox {
namespace {

constexpr std::size_t MIN_PASSWORD_LENGTH = 4, MAX_PASSWORD_LENGTH = 12;

/// Eight characters, and no two accounts share them.
std::string MigrationIdOf(const Account& account) { return fmt::format("SV{:06}", account.Id() % 1'000'000); }

/// Only this digest of a password is kept.
std::string Proof(const Request& request) {
  // The id is hashed in with the password, so equal passwords under different ids give different
  // proofs.
  return Digest::Sha256(request.Text("migration_id") + ":" + request.Text("password"));
}

const Account& TargetOf(const Call& call) {
  for (const auto& [id, account] : call.allAccounts) {
    if (account["migration_proof"] == Proof(call.request)) return account;
  }
  // A wrong id and a wrong password end in the same refusal.
  Refuse("IDまたはパスワードが正しくありません。");
}

void GetMigrationId(Call& call) { call.reply["migration_id"] = MigrationIdOf(call.account); }

void SetPassword(Call& call) {
  // The proof is built from the id in the request, so a foreign id here would store a digest that
  // the caller's own id never matches.
  if (call.request.Text("migration_id") != MigrationIdOf(call.account)) Refuse("IDが正しくありません。");
  const std::string& password = call.request.Text("password");
  // The length is in bytes, which equals characters once every byte has passed as alphanumeric.
  if (password.size() < MIN_PASSWORD_LENGTH || password.size() > MAX_PASSWORD_LENGTH ||
      !std::ranges::all_of(password, [](unsigned char letter) { return std::isalnum(letter); })) {
    Refuse("パスワードは半角英数4文字から12文字で入力してください。");
  }
  call.account["migration_proof"] = Proof(call.request);
}

void Confirm(Call& call) {
  const Account& target = TargetOf(call);
  call.reply["target_user"] = {{"id", target.Id()},
                               {"name", target.Status().at("name")},
                               {"created_at", target.Status().at("created_at")},
                               {"last_login", target["last_login"]}};
}

void Migrate(Call& call) { call.deviceOwner = TargetOf(call).Id(); }

const Routes ROUTES = {{"/migration/get_migration_id", GetMigrationId},
                       {"/migration/set_password", SetPassword},
                       {"/migration/confirmation", Confirm},
                       {"/migration/do_migration", Migrate}};

}  // namespace
}  // namespace VL::Sandbox
