/*
 * Keeps the blocks of one article and works out texts, pictures and tips from them on each call;
 * until SetTagText has run, the maps are empty.
 */
#include "ui/text/TagTranslation.h"

#include "ui/text/TagParser.h"

namespace VL {

void TagTranslation::SetTagText(std::string_view msg) { _blocks = ParseTags(msg, TagDialect::Article); }

std::map<int, std::string> TagTranslation::GetText(bool isRich) const {
  std::map<int, std::string> texts;
  for (int block = 0; block < std::ssize(_blocks); ++block) texts[block] = GetString(_blocks[block], isRich);
  return texts;
}

std::map<int, std::map<PictureKind, TagPicture>> TagTranslation::GetPics() const {
  std::map<int, std::map<PictureKind, TagPicture>> pictures;
  for (int block = 0; block < std::ssize(_blocks); ++block) {
    for (const TagElement& element : _blocks[block]) pictures[block].merge(element.GetPic());
  }
  return pictures;
}

std::map<int, std::vector<TipsInfo>> TagTranslation::GetTips() const {
  std::map<int, std::vector<TipsInfo>> tips;
  // The count runs on through the blocks, so it does not start again after a picture.
  int line = 0;
  for (const auto& [block, text] : GetText(false)) {
    for (const TagElement& element : _blocks[block]) element.GetTips(tips[block], line, text);
    // Looking up tips[block] makes an entry, which must go if the block has no tips.
    if (tips[block].empty()) tips.erase(block);
  }
  return tips;
}

}  // namespace VL
