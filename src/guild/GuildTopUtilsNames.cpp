#include "base/Strings.h"
#include "engine/text/Text.h"
#include "guild/GuildTopUtils.h"

namespace VL {
namespace {

constexpr int SHORT_NAME_LENGTH = 8;
constexpr float LONG_NAME_SPACING = -3;

}  // namespace

void GuildTopUtils::SetUserName(Text& text, std::string_view name) {
  TextFormat format = text.Format();
  // Cards are used again for other players, so a short name also sets the spacing back.
  format.letterSpacing = Strings::Utf16Length(name) > SHORT_NAME_LENGTH ? LONG_NAME_SPACING : 0;
  text.SetFormat(format);
  text.SetText(name);
}

}  // namespace VL
