#pragma once

#include <string>
#include <string_view>

namespace VL {

/// Reveals a rich text a character at a time, and a tagged span all at once.
class Typewriter {
 public:
  Typewriter() = default;
  explicit Typewriter(std::string message) : _message(std::move(message)) {}

  bool IsDone() const { return _count >= _message.size(); }
  void Advance();
  /// The whole text with what is still to come transparent, so that no word moves as it appears.
  std::string Shown() const;
  /// How much of the plain text has appeared, in UTF-16 units as a word's place in it is counted.
  int ShownLength() const;

 private:
  std::string _message;
  /// In bytes.
  size_t _count = 0;
};

}  // namespace VL
