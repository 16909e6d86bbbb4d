#include "ui/text/ItemNameText.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "base/Strings.h"
#include "engine/Ui.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"

namespace VL {
namespace {

const RegisterComponent<ItemNameText> REGISTRATION("ItemNameText");

/// How far a name may shrink on one line before it is better read on two.
constexpr float ONE_LINE_SHRINK = 0.8f;

enum class Script { Kanji, Hiragana, Katakana, Latin, Opening, Closing, Other };

Script ScriptOf(char32_t code) {
  if (code == U'の') return Script::Hiragana;
  if ((code >= 0x4E00 && code <= 0x9FFF) || (code >= 0x3400 && code <= 0x4DBF) || code == U'々') return Script::Kanji;
  if (code >= 0x3041 && code <= 0x309F) return Script::Hiragana;
  if ((code >= 0x30A0 && code <= 0x30FF) || (code >= 0xFF66 && code <= 0xFF9F)) return Script::Katakana;
  if ((code < 0x80 && std::isalnum(static_cast<int>(code))) || (code >= 0xFF10 && code <= 0xFF5A)) {
    return Script::Latin;
  }
  if (std::u32string_view(U"(（[［「『【〈《").find(code) != std::u32string_view::npos) return Script::Opening;
  if (std::u32string_view(U")）]］」』】〉》").find(code) != std::u32string_view::npos) return Script::Closing;
  return Script::Other;
}

bool IsWordBreak(char32_t before, char32_t after) {
  const Script a = ScriptOf(before), b = ScriptOf(after);
  if (b == Script::Opening) return a != Script::Opening;
  if (a == Script::Closing) return b != Script::Closing;
  // The particle belongs to the word before it, and ends it.
  if (after == U'の') return false;
  if (before == U'の') return b != Script::Other;
  if (a == Script::Other || b == Script::Other || a == b) return false;
  // The kana that follow a kanji are most often its own ending.
  return !(a == Script::Kanji && b == Script::Hiragana);
}

/// Narrow characters take about half the room of wide ones.
float Width(std::u32string_view text) {
  float width = 0;
  for (const char32_t code : text) width += code < 0x2000 || (code >= 0xFF61 && code <= 0xFF9F) ? 0.5f : 1;
  return width;
}

}  // namespace

std::string ItemNameText::Break(std::string_view name) {
  const std::u32string codes = Strings::ToUtf32(name);
  if (codes.find(U'\n') != std::u32string::npos) return std::string(name);
  std::optional<size_t> best;
  float bestWidth = 0;
  for (size_t at = 1; at < codes.size(); ++at) {
    if (!IsWordBreak(codes[at - 1], codes[at])) continue;
    const std::u32string_view view = codes;
    const float width = std::max(Width(view.substr(0, at)), Width(view.substr(at)));
    if (!best || width < bestWidth) best = at, bestWidth = width;
  }
  if (!best) return std::string(name);
  return Strings::ToUtf8(codes.substr(0, *best)) + "\n" + Strings::ToUtf8(codes.substr(*best));
}

void ItemNameText::Show(std::string_view name) {
  _name = name;
  Fit();
}

void ItemNameText::OnResized() { Fit(); }

void ItemNameText::Fit() {
  auto* text = GetNode().GetComponent<Text>();
  if (!text) return;
  TextFormat format = text->Format();
  format.wrap = false;
  text->SetFormat(format);
  if (text->GetText() != _name) text->SetText(_name);
  const float room = GetNode().Size().x;
  if (room <= 0 || text->PreferredWidth() * ONE_LINE_SHRINK <= room) return;
  if (std::string lines = Break(_name); lines != _name) text->SetText(lines);
  // Its widest line, at the smallest size the text allows.
  const float smallest = format.minFontSize > 0 ? format.minFontSize / format.fontSize : 1;
  if (text->PreferredWidth() * smallest <= room) return;
  // A single word too long for the box even then: it breaks where it must rather than run out of the box.
  format.wrap = true;
  text->SetFormat(format);
}

}  // namespace VL
