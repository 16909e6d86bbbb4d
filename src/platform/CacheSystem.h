#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "base/Json.h"

namespace VL {

/// Small records that outlive the run, one file to a key. Any type with `to_json` and `from_json` can be kept.
class CacheSystem {
 public:
  /// A kill leaves the old record or the new one. Throws std::runtime_error when the file cannot be written.
  static void Save(std::string_view key, const Json& param);
  /// Nothing when there is no record, or when it is damaged or not a `T`; the file then stays as it is.
  template <class T = Json>
  static std::optional<T> Load(std::string_view key);
  static void Clear(std::string_view key);
  /// Moves a record that did not read out of the way of the next `Save`, for a record whose loss would cost the
  /// player. An earlier one set aside stays too. False when there was nothing to move, or it could not be moved.
  static bool SetAside(std::string_view key);
  static std::filesystem::path ToPath(std::string_view key);

 private:
  static Json Read(std::string_view key);
  static void LogDamage();
};

template <class T>
std::optional<T> CacheSystem::Load(std::string_view key) {
  try {
    const Json stored = Read(key);
    if (!stored.is_null()) return std::optional<T>(std::in_place, stored.get<T>());
  } catch (const std::exception&) {
    LogDamage();
  }
  return std::nullopt;
}

}  // namespace VL
