#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace VL {

/// Small values that outlive the run, in one file that only its owner can read.
/// Changes reach the disk at Save(), and when the application is paused or closed in good order.
class Preferences {
 public:
  /// A missing or unreadable file counts as empty.
  explicit Preferences(std::filesystem::path file);

  bool HasKey(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  void Save();

 private:
  std::filesystem::path _file;
  std::map<std::string, std::string, std::less<>> _values;
  bool _hasChanges = false;
};

}  // namespace VL
