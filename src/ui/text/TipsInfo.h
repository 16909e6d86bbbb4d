#pragma once

#include <string>

namespace VL {

/// A word in a help, news or story text that has a reading, is a keyword, or is a link.
struct TipsInfo {
  int line = 0;
  /// In a scene's line, the Shift_JIS bytes before the word on its own line.
  int scan = 0;
  /// Of the word, in Shift_JIS bytes.
  int length = 0;
  std::string jumpSceneName;
  /// 0 for none.
  int keywordID = 0;
  /// The UTF-16 units of plain text before the word.
  int wordStartIdx = 0;
  std::string kana;
  /// The untagged text before the word, and the word.
  std::string untilStr;
  /// The word's last character.
  std::string tagString;
  /// The plain text that the word stands in.
  std::string strOriginal;
};

}  // namespace VL
