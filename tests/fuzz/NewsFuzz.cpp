// Fuzzes: src/ui/text/TagTranslation.cpp src/ui/text/TagParser.cpp src/ui/text/TagElement.cpp
// Fuzzes: src/ui/text/StringExtension.cpp src/ui/text/CSelfEncoder.cpp src/ui/ColorUtils.cpp
// Fuzzes: src/engine/draw/PictureFile.cpp src/engine/text/RichText.cpp src/engine/text/TextLayout.cpp

#include <cstdint>

#include "engine/draw/PictureFile.h"
#include "engine/text/TextLayout.h"
#include "ui/text/StringExtension.h"
#include "ui/text/TagTranslation.h"

// What a news item brings from the server: its text, taken all the way to a layout, and the header of its picture.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static VL::FontSet fonts;
  const std::string bytes(data, data + size);
  VL::PictureFile::ReadHeader(bytes);
  VL::StringExtension::AutoLine(bytes, 3);

  VL::TagTranslation markup;
  markup.SetTagText(bytes);
  markup.GetPics();
  markup.GetTips();
  for (const auto& [block, text] : markup.GetText(true)) {
    const VL::TextLayout layout(VL::ParseRichText(text), {.minFontSize = 24, .truncate = true}, {0, 0, 90, 90}, fonts);
    layout.CharacterPosition(layout.IndexAt({40, 40}));
    layout.CharacterPosition(layout.Length());
  }
  return 0;
}
