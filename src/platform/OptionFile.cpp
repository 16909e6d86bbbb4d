/*
 * Reads and writes option lines through pointers to the caller's variables, which must outlive the
 * calls. The variant's pointer type picks the matching Read or ToText overload, so a new value
 * type needs both.
 */
#include "platform/OptionFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Strings.h"

namespace VL {
namespace {

// Case is ignored, which lets the "True" and "False" that ToText writes read back. Any other word
// leaves the value alone.
void Read(std::string_view text, bool& value) {
  const std::string word = Strings::ToLower(Strings::Trim(text));
  if (word == "true" || word == "false") value = word == "true";
}
void Read(std::string_view text, int& value) { value = Strings::TryParseInt(text).value_or(value); }
void Read(std::string_view text, float& value) {
  // A number beyond a float's range has no float to become.
  const auto number = Strings::TryParseDouble(text);
  // Infinity and NaN fail this comparison as well, so they leave the value unchanged.
  if (number && std::abs(*number) <= std::numeric_limits<float>::max()) value = static_cast<float>(*number);
}

std::string ToText(bool value) { return value ? "True" : "False"; }
std::string ToText(int value) { return std::to_string(value); }
std::string ToText(float value) { return fmt::format("{:.7g}", value); }

}  // namespace

bool OptionFile::Load() const {
  const auto text = Files::Read(_file);
  if (!text) return false;
  // Turning "\r" into "\n" accepts either line ending; the blank lines this makes out of "\r\n"
  // have no second piece and are skipped.
  for (const std::string& line : Strings::Split(Strings::Replace(*text, "\r", "\n"), "\n")) {
    const auto pieces = Strings::Split(line, ":");
    const auto option = std::ranges::find(_options, pieces.front(), &Option::key);
    if (option == _options.end() || pieces.size() < 2) continue;
    // When a key occurs twice, the later readable line wins.
    std::visit([&](auto* value) { Read(pieces[1], *value); }, option->value);
  }
  return true;
}

void OptionFile::Save() const {
  std::string text;
  for (const Option& option : _options) {
    text += fmt::format("{}:{}\n", option.key, std::visit([](auto* value) { return ToText(*value); }, option.value));
  }
  if (!Files::Write(_file, text)) LogError("cannot write " + _file.string());
}

}  // namespace VL
