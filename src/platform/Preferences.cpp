/*
 * Holds string values in memory, loaded once by the constructor and written back as one JSON
 * object by Save. Integers are kept as text. The setters and deletions only touch the map and mark
 * it changed.
 */
#include "platform/Preferences.h"

#include <stdexcept>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Strings.h"

namespace VL {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
  // With exceptions switched off, bad JSON gives a discarded value, which is not an object, so the
  // map stays empty.
  const Json stored = Json::parse(Files::Read(_file).value_or(""), nullptr, false);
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
  // Stored text that is not an integer gives the fallback too.
  return Strings::TryParseInt(GetString(key)).value_or(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  _values[std::string(key)] = value;
  _hasChanges = true;
}

void Preferences::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

// Deleting an absent key does not cause a write.
void Preferences::DeleteKey(std::string_view key) { _hasChanges |= _values.erase(std::string(key)) != 0; }

void Preferences::DeleteAll() {
  _values.clear();
  _hasChanges = true;
}

void Preferences::Save() {
  if (!_hasChanges) return;
  // Invalid UTF-8 is replaced in the output; the default handler would throw.
  const std::string text = Json(_values).dump(2, ' ', false, Json::error_handler_t::replace);
  if (!Files::Write(_file, text, Files::Access::OWNER_ONLY)) throw std::runtime_error("cannot write " + _file.string());
  // Cleared only after a successful write, so a Save that threw can be tried again.
  _hasChanges = false;
}

}  // namespace VL
