#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "ui/text/TipsInfo.h"

namespace VL {

enum class PictureKind { S = 1, M, L, H, F };

struct TagPicture {
  std::string path;
  /// Where a tap on it leads; empty for nowhere.
  std::string jumpSceneName;
  Vec2 size;
};

/// One tag of a help, news or story text, or one run of plain text.
struct TagElement {
  static constexpr int DEFAULT_SIZE = 30;

  /// With `isRich`, in the markup of `Text`.
  std::string GetString(bool isRich) const;
  std::map<PictureKind, TagPicture> GetPic() const;
  /// Adds its own tips, placed against `text`, and its children's. `line` counts the elements that break a line.
  void GetTips(std::vector<TipsInfo>& tips, int& line, const std::string& text) const;
  /// Its own link's destination, or else the first among its children.
  std::string GetJumpSceneName() const;

  /// For a tag that is not paired, the text before it. A paired tag's text is in `children`.
  std::string strElement;
  std::vector<TagElement> children;
  bool isPaired = false;

  std::optional<std::pair<PictureKind, std::string>> picture;
  std::string strColor;
  bool isBold = false;
  int size = DEFAULT_SIZE;
  bool isSelect = false;
  bool isEnd = false;

  std::string strKana;
  int keywordID = 0;
  /// The row of a scene at which an option goes on.
  int jumpID = 0;
  std::string jumpTextSceneName;
  std::string jumpImgSceneName;
  // Where the tagged word stands, as in `TipsInfo`.
  std::string untilStr;
  std::string tagString;
  int wordStartIdx = 0;
};

/// The elements' strings, one after another.
std::string GetString(const std::vector<TagElement>& elements, bool isRich);

}  // namespace VL
