#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/Json.h"
#include "tools/drive/Script.h"

namespace VL::Drive {

/// Reads the words of a step from left to right. Whatever does not fit throws a `Failure`.
class Words {
 public:
  explicit Words(std::span<const std::string> words) : _words(words) {}

  bool AtEnd() const { return _words.empty(); }
  /// The next word as written, without taking it; empty at the end.
  std::string_view Peek() const;
  /// Takes the next word if it is `keyword`.
  bool Accept(std::string_view keyword);
  void Expect(std::string_view keyword);
  void ExpectEnd() const;

  /// The next word as written, quotes included. `what` names it in the complaint when there is none.
  const std::string& Raw(std::string_view what);
  std::string Text(std::string_view what);
  int Integer(std::string_view what);
  /// `250ms`, `2s`, `5m`, `3h` or `1d`, in seconds.
  double Duration();
  bool IsDurationNext() const;
  /// A JSON value; a bare word that is no JSON is a text.
  Json Value();
  /// The value that stands beside the next word in `choices`.
  template <class T, size_t N>
  T OneOf(const std::pair<std::string_view, T> (&choices)[N]) {
    std::string names;
    for (const auto& [name, value] : choices) {
      if (Accept(name)) return value;
      names.append(" ").append(name);
    }
    throw Failure("expected one of:" + names);
  }
  std::span<const std::string> TakeRest() { return std::exchange(_words, {}); }

 private:
  std::span<const std::string> _words;
};

}  // namespace VL::Drive
