/*
 * Lays an overlay on one word of a text: a flashing mark with a tap area, or a small reading above
 * it. SetTips clears the previous overlay, moves the node under the text, measures the word and
 * picks one form, trying the keyword first, then the reading, then the jump.
 */
#include "ui/text/PartsBalloonTips.h"

#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/draw/Image.h"
#include "engine/input/Button.h"
#include "engine/layout/Layout.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "ui/text/CSelfEncoder.h"

namespace VL {
namespace {

const RegisterComponent<PartsBalloonTips> REGISTRATION("PartsBalloonTips");

constexpr float MARK_ALPHA = 0.35f;
constexpr float FLASH_SECONDS = 1;

/// The box of the word's characters; of those on its first line, if it is wrapped.
Rect WordBox(const TextLayout& layout, const TipsInfo& tips) {
  const auto start = static_cast<size_t>(std::max(tips.wordStartIdx, 0));
  const TextLayout::Line& line = layout.Lines()[layout.LineOf(start)];
  const Vec2 topLeft = layout.CharacterPosition(start);
  Rect box{topLeft.x, topLeft.y - line.size, 0, line.size};
  // The length counts Shift_JIS bytes, not characters: 4 covers two full-width glyphs or four
  // half-width ones.
  int bytesLeft = tips.length;
  for (size_t i = line.firstGlyph; i < line.endGlyph && bytesLeft > 0; ++i) {
    const TextLayout::Glyph& glyph = layout.Glyphs()[i];
    if (glyph.index < start) continue;
    box.width += glyph.advance;
    bytesLeft -= CSelfEncoder::GetByteCount(Strings::ToUtf8(glyph.code));
  }
  return box;
}

}  // namespace

Ref<PartsBalloonTips> PartsBalloonTips::Create(Node& parent) {
  return Instantiate<PartsBalloonTips>("PartsBalloonTips", parent);
}

void PartsBalloonTips::SetTips(Text& parent, const TipsInfo& tips, Action<int> onKeyword, Action<std::string> onJump) {
  Clear();
  // This comes after Clear, so empty tips remove the overlay that was there.
  if (tips.strOriginal.empty()) return;
  // The word is measured from the text's layout, so that must be up to date first.
  Layout::Rebuild(parent.GetNode());
  GetNode().SetParent(parent.GetNode());
  GetNode().SetLocalPosition({});
  SetActive(true);

  // The text's own layout knows of size tags, which the plain text has lost.
  const Rect word =
      WordBox(parent.PlainText() == tips.strOriginal ? parent.GetLayout() : parent.LayOut(tips.strOriginal), tips);
  if (tips.keywordID != 0) {
    // The id is copied into the handler because the tap comes after this call, when the tips may
    // be gone.
    ShowMark(word, {this, [onKeyword, id = tips.keywordID] { onKeyword(id); }});
  } else if (!tips.kana.empty()) {
    ShowReading(word, tips.kana, parent);
  } else if (!tips.jumpSceneName.empty() && onJump) {
    ShowMark(word, {this, [onJump, destination = tips.jumpSceneName] { onJump(destination); }});
  }
}

void PartsBalloonTips::Bind(Binder& children) { children(_button, "tipButton")(_clickImage, "mark")(_kana, "kana"); }

void PartsBalloonTips::Clear() {
  // The flash loops forever, so it has to be stopped explicitly.
  Tween::Kill(_clickImage);
  _clickImage->SetActive(false);
  _button->SetActive(false);
  _kana->SetText("");
}

void PartsBalloonTips::ShowMark(const Rect& word, Action<> onTap) {
  const auto place = [&](Node& node, Vec2 size) {
    node.SetActive(true);
    node.SetSize(size);
    node.SetPosition(word.Center());
  };
  place(_clickImage->GetNode(), word.Size());
  // A word is a small thing to hit with a finger.
  place(_button->GetNode(), word.Size() * 2);
  _button->SetOnClick(std::move(onTap));
  // An earlier flash may have been stopped at any alpha, so each new one starts from the same
  // value.
  _clickImage->SetAlpha(MARK_ALPHA);
  Tween::Fade(_clickImage, 0, FLASH_SECONDS).SetEase(Ease::InOutFlash).SetLoops(Tween::FOREVER, Loop::Yoyo);
}

void PartsBalloonTips::ShowReading(const Rect& word, const std::string& kana, const Text& parent) {
  _kana->SetText(kana);
  _kana->SetFontSize(parent.FontSize() / 2);
  _kana->SetColor(parent.GetColor());
  _kana->SetOutlines(parent.Outlines());
  // With a font size of 20 and line spacing of 1, the reading is placed 10 above the word's top
  // edge; a spacing of 1.5 makes that 20.
  _kana->GetNode().SetPosition({word.Center().x, word.Max().y + parent.FontSize() * (parent.LineSpacing() - 0.5f)});
}

}  // namespace VL
