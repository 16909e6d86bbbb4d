/*
 * Keeps all accounts in memory and mirrors them to a state folder, one JSON file per account plus
 * one for the devices. The constructor reads everything back, and each later change is written out
 * at once. Devices are stored by the SHA-256 of their id, so lookups must hash the id in the same
 * way.
 */
#include "sandbox/server/AccountStore.h"

#include <algorithm>

#include "base/Digest.h"
#include "base/Files.h"
#include "sandbox/server/JsonFile.h"

namespace VL::Sandbox {
namespace {

constexpr char ACCOUNTS_FOLDER[] = "accounts";
constexpr char DEVICES_FILE[] = "devices.json";
constexpr int FIRST_USER_ID = 100001;

// Goes through nested lists and objects, replacing only a "user_id" equal to the old one.
void SetUserId(Json& value, int oldId, int newId) {
  if (Matches(value, {{"user_id", oldId}})) value["user_id"] = newId;
  if (!value.is_structured()) return;
  for (Json& inner : value) SetUserId(inner, oldId, newId);
}

}  // namespace

AccountStore::AccountStore(std::filesystem::path stateFolder) : _folder(std::move(stateFolder)) {
  std::filesystem::create_directories(_folder / ACCOUNTS_FOLDER);
  for (const auto& file : std::filesystem::directory_iterator(_folder / ACCOUNTS_FOLDER)) {
    if (file.path().extension() != ".json") continue;
    const Account account(ReadJsonFile(file.path()));
    _accounts[account.Id()] = account;
  }
  if (Files::Exists(_folder / DEVICES_FILE)) ReadJsonFile(_folder / DEVICES_FILE).get_to(_owners);
}

int AccountStore::Create(Account account) {
  // Keeps the account's own id if it is free, else counts up: with 100001 taken, an account
  // without an id gets 100002.
  int id = account.Id() != 0 ? account.Id() : FIRST_USER_ID;
  while (_accounts.contains(id)) ++id;
  if (id != account.Id()) {
    Json values = account.ToJson();
    SetUserId(values, account.Id(), id);
    account = Account(values);
    // The status row names the player under "id", which SetUserId does not touch.
    account.Status()["id"] = id;
  }
  Save(std::move(account));
  return id;
}

void AccountStore::Save(Account account) {
  // Read before the account is moved from.
  const int id = account.Id();
  WriteJsonFile(_folder / ACCOUNTS_FOLDER / (std::to_string(id) + ".json"), account.ToJson());
  _accounts[id] = std::move(account);
}

int AccountStore::OwnerOf(const std::string& deviceId) const {
  const auto found = _owners.find(Digest::Sha256(deviceId));
  // Gives 0 for an unknown device, and also for one whose account is not loaded.
  return found != _owners.end() && _accounts.contains(found->second) ? found->second : 0;
}

bool AccountStore::HasDevice(int userId) const {
  return std::ranges::any_of(_owners, [&](const auto& owner) { return owner.second == userId; });
}

void AccountStore::SetOwner(const std::string& deviceId, int userId) {
  // An account that moves to another device leaves its old one.
  std::erase_if(_owners, [&](const auto& owner) { return owner.second == userId; });
  _owners[Digest::Sha256(deviceId)] = userId;
  WriteJsonFile(_folder / DEVICES_FILE, _owners);
}

}  // namespace VL::Sandbox
