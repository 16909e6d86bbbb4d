/*
 * Parses a line's markup into a tree of elements and answers questions about it. SetTagText
 * replaces the tree, and the getters only walk it, so before the first call they find nothing.
 * GetSelect searches for a choice and works out each option's jump; GetTips gathers words together
 * with their places in the plain text.
 */
#include "scenario/TagSettings.h"

#include <algorithm>

#include "base/Strings.h"
#include "ui/text/CSelfEncoder.h"
#include "ui/text/TagParser.h"

namespace VL {
namespace {

using Elements = std::vector<TagElement>;

// Searches depth first and returns the children of the first select it meets. Unpaired elements
// are passed over. The pointer leads into the tree, so it holds only until SetTagText replaces
// that.
const Elements* FindOptions(const Elements& elements) {
  for (const TagElement& element : elements) {
    if (!element.isPaired) continue;
    if (const Elements* options = element.isSelect ? &element.children : FindOptions(element.children)) return options;
  }
  return nullptr;
}

// The option's own jump wins, then its end tag, then whatever its first child says, and so on
// down. A jump in a second child is not seen.
int JumpOf(const TagElement& option) {
  if (option.jumpID != 0) return option.jumpID;
  if (option.isEnd) return TagSettings::InvalidIndex;
  return option.children.empty() ? TagSettings::NextIndex : JumpOf(option.children.front());
}

/// `before` is the plain text so far, which places a word however deep it is nested.
void CollectTips(const Elements& elements, std::string& before, std::vector<TipsInfo>& tips) {
  for (const TagElement& element : elements) {
    before += element.strElement;
    const auto add = [&](TipsInfo tip) {
      const std::string word = element.GetString(false);
      // With "ab\ncd" as the text so far, line is 1, scan measures "cd" alone and wordStartIdx is
      // 5. On the first line rfind finds nothing, and npos + 1 wraps to 0, which takes the whole
      // text.
      tip.line = static_cast<int>(std::ranges::count(before, '\n'));
      tip.scan = CSelfEncoder::GetByteCount(std::string_view(before).substr(before.rfind('\n') + 1));
      tip.length = CSelfEncoder::GetByteCount(word);
      tip.wordStartIdx = Strings::Utf16Length(before);
      tip.untilStr = before + word;
      tip.tagString = element.tagString;
      tips.push_back(std::move(tip));
    };
    if (!element.strKana.empty()) add({.kana = element.strKana});
    // An element with both a reading and a keyword yields two tips for the same word.
    if (element.keywordID != 0) add({.keywordID = element.keywordID});
    CollectTips(element.children, before, tips);
  }
}

}  // namespace

void TagSettings::SetTagText(std::string_view msg) {
  std::vector<Elements> blocks = ParseTags(msg, TagDialect::Scene);
  // Only the first block counts. Without one the tree is emptied, so no earlier line lingers.
  _tagEleRoot = blocks.empty() ? Elements() : std::move(blocks.front());
}

std::vector<TagSettings::SelectInfo> TagSettings::GetSelect() const {
  const Elements* elements = FindOptions(_tagEleRoot);
  if (!elements) return {};
  std::vector<SelectInfo> options;
  for (const TagElement& option : *elements) {
    std::string text = option.GetString(false);
    // Numbers are given after the empty options are left out: "A", "", "B" become 1 and 2.
    if (!text.empty()) options.push_back({std::move(text), JumpOf(option), static_cast<int>(options.size()) + 1});
  }
  return options;
}

bool TagSettings::GetEnd() const { return std::ranges::any_of(_tagEleRoot, &TagElement::isEnd); }

std::vector<TipsInfo> TagSettings::GetTips() const {
  std::vector<TipsInfo> tips;
  std::string text;
  CollectTips(_tagEleRoot, text, tips);
  // The full text is known only after the walk, so it is filled in last.
  for (TipsInfo& tip : tips) tip.strOriginal = text;
  return tips;
}

}  // namespace VL
