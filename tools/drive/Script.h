#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace VL::Drive {

/// Ends a journey: a step that cannot be read, or that did not find what it asked for.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One step of a journey as it was written.
struct Line {
  std::string place;  ///< "file:line", followed by the lines that included the file.
  std::string text;
  std::vector<std::string> words;  ///< Split at spaces outside quotes; the quotes are kept.
};

/// Splits a line into words, leaving out its comment (from a lone `#` on, so that `#id` stays a word).
std::vector<std::string> SplitWords(std::string_view line);

/// A word without its quotes and with `\"`, `\\` and `\n` resolved. A bare word is returned as it is.
std::string Unquote(std::string_view word);

/// Reads a journey, with every `include FILE [ARGUMENT...]` replaced by that file's steps, in which `$1` to `$9` stand
/// for the arguments. An included file is looked for beside the including one, then in `library`.
std::vector<Line> ReadScript(const std::filesystem::path& file, const std::filesystem::path& library);

}  // namespace VL::Drive
