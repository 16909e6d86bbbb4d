/*
 * Turns parsed tags into what a screen shows: text, pictures, the tips laid over words, and the
 * destination of a link. Apart from GetPic, which reads one element's own picture, the methods
 * combine an element's data with that of its children. GetTips measures words with the plain form
 * of GetString, so markup does not count towards a length.
 */
#include "ui/text/TagElement.h"

#include <fmt/format.h>

#include "base/Strings.h"
#include "ui/text/CSelfEncoder.h"

namespace VL {
namespace {

constexpr std::string_view KEYWORD_COLOR = "95C3CF";

Vec2 SizeOf(PictureKind kind) {
  switch (kind) {
    case PictureKind::S: return {560, 110};
    case PictureKind::M: return {560, 300};
    case PictureKind::L: return {560, 560};
    // H and F share this size; GetPic may replace it for F.
    default: return {702, 798};
  }
}

/// "300x200"
std::optional<Vec2> ParseSize(std::string_view text) {
  const auto lengths = Strings::Split(text, "x");
  if (lengths.size() != 2) return std::nullopt;
  const auto width = Strings::TryParseInt(lengths[0]), height = Strings::TryParseInt(lengths[1]);
  if (!width || !height) return std::nullopt;
  return Vec2{static_cast<float>(*width), static_cast<float>(*height)};
}

}  // namespace

std::string TagElement::GetString(bool isRich) const {
  std::string text = strElement + VL::GetString(children, isRich);
  if (!isRich) return text;
  if (size != DEFAULT_SIZE) text = fmt::format("<size={}>{}</size>", size, text);
  if (isBold) text = fmt::format("<b>{}</b>", text);
  // An element that is a keyword and has a colour is shown in the keyword colour. Size is wrapped
  // innermost and colour outermost.
  const std::string_view color = keywordID != 0 ? KEYWORD_COLOR : strColor;
  return color.empty() ? text : fmt::format("<color=#{}>{}</color>", color, text);
}

std::map<PictureKind, TagPicture> TagElement::GetPic() const {
  if (!picture) return {};
  const auto& [kind, value] = *picture;
  TagPicture found{value, jumpImgSceneName, SizeOf(kind)};
  if (const auto parts = Strings::Split(value, "#"); kind == PictureKind::F && parts.size() > 1) {
    found.path = parts[0];
    // The value "a#300x200" gives the path "a" and a size of 300 by 200. A size that cannot be
    // read leaves 702 by 798.
    found.size = ParseSize(parts[1]).value_or(found.size);
  }
  return {{kind, found}};
}

void TagElement::GetTips(std::vector<TipsInfo>& tips, int& line, const std::string& text) const {
  // An element adds one at most, however many line feeds it holds. The count comes before the
  // early return because plain text and single tags carry the line feeds.
  if (Strings::Contains(strElement, "\n")) ++line;
  if (!isPaired) return;

  const auto add = [&](TipsInfo tip) {
    tip.length = CSelfEncoder::GetByteCount(GetString(false));
    tip.wordStartIdx = wordStartIdx;
    tip.untilStr = untilStr;
    tip.tagString = tagString;
    tip.strOriginal = text;
    tips.push_back(std::move(tip));
  };
  if (!strKana.empty()) add({.line = line, .kana = strKana});
  if (keywordID != 0) add({.line = line, .keywordID = keywordID});
  if (!jumpTextSceneName.empty()) add({.jumpSceneName = jumpTextSceneName});
  if (!jumpImgSceneName.empty()) add({.jumpSceneName = jumpImgSceneName});
  for (const TagElement& child : children) child.GetTips(tips, line, child.strElement);
}

std::string TagElement::GetJumpSceneName() const {
  if (!jumpTextSceneName.empty()) return jumpTextSceneName;
  if (!jumpImgSceneName.empty() || isEnd) return jumpImgSceneName;
  for (const TagElement& child : children) {
    // The search goes depth first: a link nested in an early child beats one on a later child.
    if (std::string destination = child.GetJumpSceneName(); !destination.empty()) return destination;
  }
  return "";
}

std::string GetString(const std::vector<TagElement>& elements, bool isRich) {
  std::string text;
  for (const TagElement& element : elements) text += element.GetString(isRich);
  return text;
}

}  // namespace VL
