#pragma once

#include <string>

#include "app/PartsBase.h"
#include "ui/text/TipsInfo.h"

namespace VL {

class Button;
class Image;
class Text;

/// Lies over one word of a text: a flashing mark to tap on a keyword or a link, or the word's reading above it.
class PartsBalloonTips : public PartsBase {
 public:
  static Ref<PartsBalloonTips> Create(Node& parent);

  /// Moves under `parent` and onto the word, wherever that text's layout has it (or will have it, once the text has
  /// been typed out to `strOriginal`). A part may be set again for another tip. Without `onJump`, links stay unmarked.
  void SetTips(Text& parent, const TipsInfo& tips, Action<int> onKeyword, Action<std::string> onJump = {});

  void Bind(Binder& children) override;

 private:
  void Clear();
  void ShowMark(const Rect& word, Action<> onTap);
  void ShowReading(const Rect& word, const std::string& kana, const Text& parent);

  Ref<Button> _button;
  Ref<Image> _clickImage;
  Ref<Text> _kana;
};

}  // namespace VL
