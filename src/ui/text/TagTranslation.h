#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/text/TagElement.h"

namespace VL {

/// Reads the markup of help pages and news. A text falls into blocks, numbered from 0, and each picture ends one: show
/// block 0's text, then its picture, then block 1's text, and so on.
///
/// Pictures: <pic_s=PATH>, pic_m, pic_l, pic_h, <pic_f=PATH#300x200>. Paired: color, b, size, <kana=READING>,
/// <keyword=ID>, <jump_t=DESTINATION> round a word, <jump_i=DESTINATION> round a picture tag, select, quest. And <end>.
/// A tag that is unknown, malformed or never closed is shown as text.
class TagTranslation {
 public:
  /// "0" is the master data's way to say that there is no text; it has no blocks at all.
  void SetTagText(std::string_view msg);

  /// For every block. With `isRich`, in the markup of `Text`.
  std::map<int, std::string> GetText(bool isRich) const;
  /// For every block that is not empty. A picture inside a paired tag other than jump_i does not count.
  std::map<int, std::map<PictureKind, TagPicture>> GetPics() const;
  /// For the blocks that have any.
  std::map<int, std::vector<TipsInfo>> GetTips() const;

 private:
  std::vector<std::vector<TagElement>> _blocks;
};

}  // namespace VL
