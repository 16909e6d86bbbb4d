#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "sandbox/server/Account.h"

namespace VL::Sandbox {

/// The accounts on disk, one file each, and which device logs in as whom.
class AccountStore {
 public:
  explicit AccountStore(std::filesystem::path stateFolder);

  const std::map<int, Account>& All() const { return _accounts; }
  /// Gives the account a user id of its own, and returns that.
  int Create(Account account);
  void Save(Account account);

  /// 0 for a device that has never been seen.
  int OwnerOf(const std::string& deviceId) const;
  bool HasDevice(int userId) const;
  void SetOwner(const std::string& deviceId, int userId);

 private:
  std::filesystem::path _folder;
  std::map<int, Account> _accounts;
  /// User ids by the digest of the device id, which is the player's only secret.
  std::map<std::string, int> _owners;
};

}  // namespace VL::Sandbox
