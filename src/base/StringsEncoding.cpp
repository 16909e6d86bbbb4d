/*
 * Converts between UTF-8 and code points, and measures texts in UTF-16 units and CP932 bytes.
 * `TakeCodePoint` is the one decoder: the other functions that read a text call it until the view
 * is empty. It takes at least one byte each time, so those loops end on broken input too, with
 * U+FFFD in place of what could not be read.
 */
#include <iconv.h>

#include <bit>
#include <stdexcept>

#include "base/Strings.h"

namespace VL::Strings {
namespace {

constexpr char32_t REPLACEMENT = 0xfffd;
// The smallest code point that needs a form of that many bytes.
constexpr char32_t SHORTEST_FORM_START[] = {0, 0, 0x80, 0x800, 0x10000};

int Utf16Units(char32_t codePoint) { return codePoint > 0xffff ? 2 : 1; }

class Cp932Encoder {
 public:
  Cp932Encoder() : _converter(iconv_open("CP932", "UTF-8")) {
    if (_converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv does not know CP932");
  }
  ~Cp932Encoder() { iconv_close(_converter); }

  // Takes a copy because iconv wants a pointer to mutable input.
  int Length(std::string character) {
    char encoded[4];
    char *in = character.data(), *out = encoded;
    std::size_t inLeft = character.size(), outLeft = sizeof encoded;
    iconv(_converter, &in, &inLeft, &out, &outLeft);
    // The result of iconv is not needed: a character that CP932 lacks writes nothing, and the 0
    // bytes become a width of 1.
    return std::max(1, static_cast<int>(out - encoded));
  }

 private:
  iconv_t _converter;
};

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // The leading one bits give the length: 0xE3 has three. A stray continuation byte has one and is
  // refused below.
  const int length = std::countl_one(lead);
  if (length < 2 || length > 4) return REPLACEMENT;
  // Keeps the payload bits of the lead. For E3 81 82 that is 3, and the two following bytes make
  // it 0xC1 and then 0x3042.
  char32_t codePoint = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
    // The byte that breaks the sequence is not taken, so it is read as the start of the next
    // character: E3 41 gives U+FFFD and then "A".
    if (text.empty() || (text.front() & 0xc0) != 0x80) return REPLACEMENT;
    codePoint = codePoint << 6 | (text.front() & 0x3f);
  }
  // A longer form than needed would let "/" or a quote pass a check that looks at bytes, and a surrogate is no
  // character at all.
  const bool isOverlong = codePoint < SHORTEST_FORM_START[length];
  const bool isSurrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
  return isOverlong || isSurrogate || codePoint > 0x10ffff ? REPLACEMENT : codePoint;
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string wide;
  while (!text.empty()) wide += TakeCodePoint(text);
  return wide;
}

std::string ToUtf8(char32_t codePoint) {
  if (codePoint < 0x80) return {static_cast<char>(codePoint)};
  const int length = codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
  std::string bytes(length, '\0');
  // Fills the bytes from the back, six bits each, so that just the lead's bits remain in
  // `codePoint`.
  for (int i = length - 1; i > 0; --i, codePoint >>= 6) bytes[i] = static_cast<char>(0x80 | (codePoint & 0x3f));
  // The shift leaves `length` one bits at the top of the low byte, 0xE0 for three bytes; the cast
  // drops the rest.
  bytes[0] = static_cast<char>(0xff00 >> length | codePoint);
  return bytes;
}

std::string ToUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t codePoint : text) bytes += ToUtf8(codePoint);
  return bytes;
}

int Utf16Length(std::string_view text) {
  int length = 0;
  while (!text.empty()) length += Utf16Units(TakeCodePoint(text));
  return length;
}

std::string Utf16Substring(std::string_view text, int start, int length) {
  std::string part;
  // `at` counts units from the start of the text, in 64 bits so that the subtraction below cannot
  // overflow.
  for (std::int64_t at = 0; !text.empty();) {
    const char32_t codePoint = TakeCodePoint(text);
    const bool begun = at >= start;
    at += Utf16Units(codePoint);
    // A character that would end beyond the range is left out whole: two units from "a😀b" give
    // "a", since the emoji ends at 3. One that begins before `start` is skipped in the same way.
    if (at - start > length) break;
    if (begun) part += ToUtf8(codePoint);
  }
  return part;
}

int Cp932Length(char32_t codePoint) {
  // An iconv descriptor holds state and must not be used by two threads at once, so each thread
  // opens its own at its first character outside ASCII.
  thread_local Cp932Encoder encoder;
  return codePoint < 0x80 ? 1 : encoder.Length(ToUtf8(codePoint));
}

int Cp932Length(std::string_view text) {
  int length = 0;
  while (!text.empty()) length += Cp932Length(TakeCodePoint(text));
  return length;
}

}  // namespace VL::Strings
