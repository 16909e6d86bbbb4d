#include "platform/Preferences.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

#include "base/Json.h"

namespace VL {

namespace fs = std::filesystem;

Preferences::Preferences(fs::path file) : _file(std::move(file)) {
  std::ifstream stream(_file);
  const Json stored = Json::parse(stream, nullptr, false);
  if (!stored.is_object()) return;
  for (const auto& [key, value] : stored.items()) {
    if (value.is_string()) _values[key] = value.get<std::string>();
  }
}

bool Preferences::HasKey(std::string_view key) const { return _values.contains(key); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto entry = _values.find(key);
  return entry == _values.end() ? std::string(fallback) : entry->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const std::string text = GetString(key);
  int value = fallback;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  _values[std::string(key)] = value;
  _hasChanges = true;
}

void Preferences::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void Preferences::DeleteKey(std::string_view key) { _hasChanges |= _values.erase(std::string(key)) != 0; }

void Preferences::DeleteAll() {
  _values.clear();
  _hasChanges = true;
}

void Preferences::Save() {
  if (!_hasChanges) return;
  const fs::path temporary = _file.string() + ".tmp";
  std::ofstream stream(temporary);
  // Closed to others while it is still empty.
  fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write);
  stream << Json(_values).dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
  stream.close();
  if (stream.fail()) throw std::runtime_error("cannot write " + temporary.string());
  fs::rename(temporary, _file);
  _hasChanges = false;
}

}  // namespace VL
