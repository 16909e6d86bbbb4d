/*
 * Breaks text into lines of a given width under Japanese line-head rules, and splits text at
 * separator characters. Widths are counted in Shift_JIS bytes, so AutoLine doubles its length to
 * get the limit. LineWrapper works on UTF-32, where one index is one code point, and copies each
 * finished line to its output as it scans.
 */
#include "ui/text/StringExtension.h"

#include "base/Strings.h"

namespace VL::StringExtension {
namespace {

constexpr std::string_view NEVER_AT_HEAD = "、,.。』」｝}）)】]？?！!々";

class LineWrapper {
 public:
  LineWrapper(std::string_view text, int limit) : _text(Strings::ToUtf32(text)), _limit(limit) {}

  // With a limit of 4, "abcdef" fills up at d and becomes "abcd" and "ef", while "abcde" stays
  // whole because only e is left.
  std::string Run() {
    // The last character is never measured, so it is never left alone on a line.
    for (size_t i = 0; i + 1 < _text.size(); ++i) {
      const int width = _text[i] == U'\n' ? 0 : _width + WidthAt(i);
      if (_text[i] == U'\n') {
        CopyUpTo(i + 1);
      } else if (width < _limit) {
        _width = width;
      } else if (i + 2 < _text.size()) {
        i = EndFullLine(i, width == _limit);
      }
    }
    CopyUpTo(_text.size());
    return Strings::ToUtf8(_wrapped);
  }

 private:
  int WidthAt(size_t i) const { return Strings::Cp932Length(_text[i]); }
  bool MayBeginLine(size_t i) const { return IsValidHead(Strings::ToUtf8(_text[i])); }

  /// Gives the last position that has been dealt with.
  size_t EndFullLine(size_t last, bool isExactlyFull) {
    if (MayBeginLine(last + 1)) {
      // An overflowing character goes down to the next line, unless it is alone on this one or may
      // not begin a line. With a limit of 4, "abcあde" reaches 5 at あ and breaks before it.
      const bool movesDown = !isExactlyFull && last > _start && MayBeginLine(last);
      BreakBefore(movesDown ? last : last + 1);
      if (movesDown) _width = WidthAt(last);
    } else if (isExactlyFull && MayBeginLine(last + 2)) {
      BreakBefore(++last + 1);
    } else {
      BreakEarlierThan(last);
    }
    return last;
  }

  void BreakEarlierThan(size_t last) {
    for (size_t head = last; head-- > _start + 1;) {
      if (!MayBeginLine(head)) continue;
      BreakBefore(head);
      _width = WidthAt(head);
      return;
    }
  }

  void BreakBefore(size_t head) {
    CopyUpTo(head);
    // A line feed already at the break is copied by Run as the next character; adding one here
    // would give an empty line.
    if (_text[head] != U'\n') _wrapped += U'\n';
  }

  void CopyUpTo(size_t end) {
    _wrapped.append(_text, _start, end - _start);
    _start = end;
    _width = 0;
  }

  const std::u32string _text;
  const int _limit;
  std::u32string _wrapped;
  size_t _start = 0;
  int _width = 0;
};

}  // namespace

std::string AutoLine(std::string_view msg, int length) { return LineWrapper(msg, 2 * length).Run(); }

bool IsValidHead(std::string_view msg) { return !Strings::Contains(NEVER_AT_HEAD, msg); }

std::vector<std::string> Split(std::string_view msg, std::string_view separators) {
  std::vector<std::string> items(1);
  while (!msg.empty()) {
    const std::string character = Strings::ToUtf8(Strings::TakeCodePoint(msg));
    if (Strings::Contains(separators, character)) {
      items.emplace_back();
    } else {
      items.back() += character;
    }
  }
  return items;
}

}  // namespace VL::StringExtension
