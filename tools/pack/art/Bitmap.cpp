/*
 * Renders SVG into cairo image surfaces, finds and copies areas of them, and encodes them as PNG.
 * Render turns the element back into text for librsvg, which paints through a cairo context onto
 * the new bitmap's surface. VisibleArea reads the pixels of that surface directly, while Paste
 * draws from one surface to another. Errors of the SVG library are turned into exceptions.
 */
#include "tools/pack/art/Bitmap.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <boost/crc.hpp>
#include <cstdint>
#include <stdexcept>

#include "tools/pack/art/Drawing.h"

namespace VL::Pack {
namespace {

using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

constexpr int MAX_SIDE = 4096;
/// The signature and the header chunk.
constexpr std::size_t PNG_HEADER_SIZE = 33;

// PNG stores its numbers with the highest byte first: 258 becomes the bytes 0, 0, 1, 2.
std::string BigEndian(std::uint32_t value) {
  return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// The length counts only the content, while the checksum also covers the four letters of the type.
// The keyword "border" with the text "1 2 3 4" has 6 + 1 + 7 = 14 bytes of content.
std::string TextChunk(const std::string& keyword, const std::string& text) {
  const std::string content = keyword + '\0' + text, chunk = "tEXt" + content;
  boost::crc_32_type crc;
  crc.process_bytes(chunk.data(), chunk.size());
  return BigEndian(content.size()) + chunk + BigEndian(crc.checksum());
}

// Takes over the error: the message is copied first, because freeing the error frees it too.
[[noreturn]] void Fail(GError* error) {
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

}  // namespace

Bitmap::Bitmap(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > MAX_SIDE) {
    throw std::runtime_error("a picture needs a width and a height from 1 to " + std::to_string(MAX_SIDE));
  }
  // Copies of a Bitmap share this surface, so a Paste into one shows in the others; the last one
  // to go destroys it.
  _surface = {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Bitmap Bitmap::Render(pugi::xml_node svg) {
  // A missing width or height reads as 0, which the constructor refuses.
  const int width = svg.attribute("width").as_int(), height = svg.attribute("height").as_int();
  Bitmap bitmap(width, height);
  const std::string text = ToXml(svg);
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), g_object_unref);
  if (!handle) Fail(error);

  const Painter painter(cairo_create(bitmap._surface.get()), cairo_destroy);
  const RsvgRectangle viewport = {0, 0, double(width), double(height)};
  if (!rsvg_handle_render_document(handle.get(), painter.get(), &viewport, &error)) Fail(error);
  // VisibleArea reads the memory behind the surface, so pending drawing has to reach it first.
  cairo_surface_flush(bitmap._surface.get());
  return bitmap;
}

Bitmap::Area Bitmap::VisibleArea() const {
  cairo_surface_t* surface = _surface.get();
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  // One pointer can walk the whole picture because four-byte pixels leave no padding between rows.
  // Colours are premultiplied by alpha, so a fully transparent pixel is 0.
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (*pixels++ == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      // Right and bottom lie one past the last visible pixel. A single pixel at (3, 5) gives right
      // 4 and bottom 6, so an area of 1 by 1; if right is still 0 at the end, nothing was visible.
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

void Bitmap::Paste(const Bitmap& source, const Area& from, int x, int y) {
  const Painter painter(cairo_create(_surface.get()), cairo_destroy);
  // Shifts the source so that the corner of the area lands on (x, y): with from.x = 10 and x = 2
  // it starts at -8, and its column 10 falls on column 2. The rectangle below keeps the rest of
  // the source out.
  cairo_set_source_surface(painter.get(), source._surface.get(), x - from.x, y - from.y);
  cairo_rectangle(painter.get(), x, y, from.width, from.height);
  cairo_fill(painter.get());
}

std::string Bitmap::ToPng(const std::string& border) const {
  std::string png;
  const auto append = [](void* to, const unsigned char* bytes, unsigned size) {
    static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(bytes), size);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(_surface.get(), append, &png) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot encode the picture");
  }
  // The header must stay the first chunk, so the text goes right behind it: 8 bytes of signature
  // and 25 of header chunk make 33.
  if (!border.empty()) png.insert(PNG_HEADER_SIZE, TextChunk("border", border));
  return png;
}

}  // namespace VL::Pack

// The font library keeps its configuration until the process ends, in a form that looks like a leak.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
// LeakSanitizer finds both functions by name, hence the C linkage. This option stops it from
// listing the suppressions that matched.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
