#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace VL {

/// Sits beside the text under an item's picture and fits a name into it. A name stays on one line while it keeps most
/// of its size there; a longer one goes onto two lines, broken where one word meets the next, never inside a word. A
/// name with no such place stays on one line and shrinks, as far as the text's smallest size; only a word too long even
/// for that breaks inside. It fits the name again whenever the grid resizes the cell.
///
///     <text id="name" component="ItemNameText" style="small bold center one-line"/>
class ItemNameText : public Component {
 public:
  void Show(std::string_view name);
  void OnResized() override;

  /// `name` with a line break at its most even place between two words, or as it is when it has none. Words are told
  /// apart by their script (kanji, hiragana, katakana, Latin), by brackets and by the particle の; kana after kanji
  /// belong to the kanji's word.
  static std::string Break(std::string_view name);

 private:
  void Fit();

  std::string _name;
};

}  // namespace VL
