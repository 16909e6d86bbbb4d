/*
 * Turns a journey's file into one flat list of lines, each split into words, with the lines of
 * included files standing where the include was. Read calls itself for each include. Arguments are
 * put into the raw text before it is split, and since words keep their quotes, a quoted argument
 * with spaces in it stays one word.
 */
#include "tools/drive/Script.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>
#include <span>

namespace VL::Drive {
namespace {

namespace fs = std::filesystem;

// The journey's own file is level 0, and a file at level 16 may not include another. This is what
// ends a cycle of includes.
constexpr int MAX_INCLUDE_DEPTH = 16;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Quotes may open in the middle of a word: `text="a b" c` ends its first word after the second
// quote.
size_t EndOfWord(std::string_view line, size_t at) {
  bool isQuoted = false;
  for (; at < line.size() && (isQuoted || !IsSpace(line[at])); ++at) {
    if (line[at] == '"') isQuoted = !isQuoted;
    if (isQuoted && line[at] == '\\') ++at;
  }
  if (isQuoted) throw Failure("a quote is not closed");
  return at;
}

std::string WithArguments(std::string text, std::span<const std::string> arguments) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string mark = fmt::format("${}", i + 1);
    // The search goes on behind the inserted text, so an argument that itself contains its mark is
    // not expanded again without end.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arguments[i].size())) {
      text.replace(at, mark.size(), arguments[i]);
    }
  }
  return text;
}

fs::path FindIncluded(const fs::path& from, const fs::path& library, const Line& line) {
  if (line.words.size() < 2) throw Failure(fmt::format("{}: include names no file", line.place));
  const fs::path name = Unquote(line.words[1]);
  for (const fs::path& folder : {from.parent_path(), library}) {
    if (fs::is_regular_file(folder / name)) return folder / name;
  }
  throw Failure(fmt::format("{}: there is no file {}", line.place, name.string()));
}

void Read(const fs::path& file, const fs::path& library, std::span<const std::string> arguments,
          const std::string& includedAt, int depth, std::vector<Line>& lines) {
  std::ifstream stream(file);
  if (!stream) throw Failure(fmt::format("cannot read {}", file.string()));
  std::string text;
  for (int number = 1; std::getline(stream, text); ++number) {
    Line line{.place = fmt::format("{}:{}{}", file.string(), number, includedAt), .text = {}, .words = {}};
    try {
      line.words = SplitWords(WithArguments(text, arguments));
    } catch (const Failure& failure) {
      throw Failure(fmt::format("{}: {}", line.place, failure.what()));
    }
    if (line.words.empty()) continue;
    line.text = fmt::to_string(fmt::join(line.words, " "));
    if (line.words.front() != "include") {
      lines.push_back(std::move(line));
      continue;
    }
    if (depth == MAX_INCLUDE_DEPTH) throw Failure(fmt::format("{}:{}: includes itself", file.string(), number));
    const fs::path included = FindIncluded(file, library, line);
    // The arguments are a view into this line's words, so the line must live until the call
    // returns. Places grow with the depth, as in "b:2, from a:5".
    Read(included, library, std::span(line.words).subspan(2), ", from " + line.place, depth + 1, lines);
  }
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  for (size_t at = 0; at < line.size();) {
    if (IsSpace(line[at])) {
      ++at;
      continue;
    }
    // At the start of a line any `#` opens a comment. Later only a lone one does: `tap #buy #
    // twice` gives `tap` and `#buy`.
    if (line[at] == '#' && (words.empty() || at + 1 == line.size() || IsSpace(line[at + 1]))) break;
    const size_t end = EndOfWord(line, at);
    words.emplace_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

std::string Unquote(std::string_view word) {
  if (word.size() < 2 || !word.starts_with('"') || !word.ends_with('"')) return std::string(word);
  std::string text;
  for (size_t at = 1; at + 1 < word.size(); ++at) {
    const bool isEscape = word[at] == '\\';
    if (isEscape) ++at;
    text += isEscape && word[at] == 'n' ? '\n' : word[at];
  }
  return text;
}

std::vector<Line> ReadScript(const fs::path& file, const fs::path& library) {
  std::vector<Line> lines;
  Read(file, library, {}, "", 0, lines);
  return lines;
}

}  // namespace VL::Drive
