#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/PartsBase.h"

namespace VL {

class EffectButton;
class Image;
class Text;
struct TagPicture;
struct TipsInfo;

/// A marked-up text laid out as a column of text blocks and pictures, with a balloon over each linked word.
class PartsArticle : public PartsBase {
 public:
  struct Handlers {
    /// Given each picture, at the size of its tag, with the file name that the tag holds.
    Action<Image&, const std::string&> loadPicture;
    /// These two are given the link's destination.
    Action<std::string> onPictureLink;
    Action<std::string> onWordLink;
  };

  /// A marked-up title as one rich text.
  static std::string TitleText(std::string_view title);

  void SetBody(std::string_view message, const Handlers& handlers);

 private:
  void Bind(Binder& children) override;
  void AddText(const std::string& text, const std::vector<TipsInfo>& tips, const Handlers& handlers);
  void AddPicture(const TagPicture& picture, const Handlers& handlers);

  Ref<Text> _messageText;
  Ref<EffectButton> _messageImage;
  Ref<Node> _blocks;
};

}  // namespace VL
