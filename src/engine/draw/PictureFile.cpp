/*
 * Reads the headers of PNG and JPEG files itself, and leaves decoding and encoding of pixels to
 * SDL_image. ReadHeader picks a parser by the opening bytes; both step from piece to piece and
 * check every length against the bytes left. Decode goes through ReadHeader first, so that format,
 * size and a missing end are settled before pixels are allocated. Unreadable input gives an empty
 * result, whereas a failed encoding throws.
 */
#include "engine/draw/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <sstream>
#include <stdexcept>

namespace VL::PictureFile {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr size_t MAX_SIDE = 8192;
constexpr auto PNG_SIGNATURE = "\x89PNG\r\n\x1a\n"sv;
// The literal's length includes the zero byte that ends the keyword, so a longer keyword such as
// "borders" does not match.
constexpr auto PNG_BORDER_KEY = "border\0"sv;
constexpr size_t PNG_CHUNK_FRAME = 12;  // length, type and checksum
constexpr auto JPEG_START = "\xff\xd8"sv;
constexpr auto JPEG_END = "\xff\xd9"sv;

size_t BigEndian(std::string_view bytes) {
  size_t value = 0;
  // The loop variable is unsigned because a signed byte from 0x80 up would spread its sign over
  // the higher bits.
  for (unsigned char byte : bytes) value = value << 8 | byte;
  return value;
}

std::optional<Header> Sized(size_t width, size_t height) {
  // Checked before the cast to int, where a huge value could turn negative.
  if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) return std::nullopt;
  return Header{static_cast<int>(width), static_cast<int>(height), {}};
}

Insets ParseBorder(std::string_view text) {
  Insets border;
  std::istringstream in{std::string(text)};
  // All four numbers must parse; "4 4 4" gives no border at all.
  return in >> border.left >> border.top >> border.right >> border.bottom ? border : Insets{};
}

std::optional<Header> ReadPngHeader(std::string_view chunks) {
  std::optional<Header> header;
  while (chunks.size() >= PNG_CHUNK_FRAME) {
    const size_t length = BigEndian(chunks.substr(0, 4));
    // The loop condition keeps this subtraction from wrapping, whereas adding to `length` could
    // overflow where size_t has 32 bits.
    if (length > chunks.size() - PNG_CHUNK_FRAME) break;
    const auto type = chunks.substr(4, 4);
    const auto data = chunks.substr(8, length);
    if (type == "IEND") return header;
    if (type == "IHDR" && length >= 8) header = Sized(BigEndian(data.substr(0, 4)), BigEndian(data.substr(4, 4)));
    // A border that comes before the size is ignored, as there is no header yet to hold it.
    if (type == "tEXt" && header && data.starts_with(PNG_BORDER_KEY)) {
      header->border = ParseBorder(data.substr(PNG_BORDER_KEY.size()));
    }
    chunks.remove_prefix(length + PNG_CHUNK_FRAME);
  }
  return std::nullopt;
}

std::optional<Header> ReadJpegHeader(std::string_view segments) {
  // Nine bytes cover the furthest read below, two bytes at offset 7.
  while (segments.size() >= 9 && segments[0] == '\xff') {
    const size_t marker = BigEndian(segments.substr(1, 1));
    // The stored length counts itself but not the two marker bytes: a stored 17 moves on by 19.
    const size_t length = marker == 0xff ? 1 : 2 + BigEndian(segments.substr(2, 2));  // 0xff is padding
    if (length > segments.size()) break;
    const bool isFrame = marker >= 0xc0 && marker <= 0xc2;
    // The end marker is looked for after this segment; a file without it counts as cut short.
    if (isFrame && segments.find(JPEG_END, length) != std::string_view::npos) {
      return Sized(BigEndian(segments.substr(7, 2)), BigEndian(segments.substr(5, 2)));
    }
    segments.remove_prefix(length);
  }
  return std::nullopt;
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  // SDL expects the number of objects written, not of bytes.
  return count;
}

}  // namespace

std::optional<Header> ReadHeader(std::string_view bytes) {
  if (bytes.starts_with(PNG_SIGNATURE)) return ReadPngHeader(bytes.substr(PNG_SIGNATURE.size()));
  if (bytes.starts_with(JPEG_START)) return ReadJpegHeader(bytes.substr(JPEG_START.size()));
  return std::nullopt;
}

std::optional<Bitmap> Decode(std::string_view bytes) {
  // The library reads a dozen other formats, which have no business here.
  if (!ReadHeader(bytes)) return std::nullopt;
  const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                       SDL_FreeSurface);
  if (!loaded) return std::nullopt;
  // A palette or a transparent colour is expanded first; other pictures go straight into the bitmap, without a third
  // copy of the pixels.
  const bool isPlain = !loaded->format->palette && !SDL_HasColorKey(loaded.get());
  const Surface expanded(isPlain ? nullptr : SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                         SDL_FreeSurface);
  const SDL_Surface* source = isPlain ? loaded.get() : expanded.get();
  if (!source) return std::nullopt;
  Bitmap bitmap(source->w, source->h);
  // The surface's rows may be padded to its pitch, while the bitmap's rows are packed.
  if (SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                        SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                        source->w * static_cast<int>(sizeof(Pixel))) != 0) {
    return std::nullopt;
  }
  return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
  // The surface borrows the bitmap's pixels, so the bitmap must outlive it. The cast is there
  // because SDL takes a mutable pointer.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                         bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  std::string bytes;
  // Only the write callback is set. SDL_FALSE below keeps SDL_image from closing the stream, which
  // would call a null pointer.
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &bytes;
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0) throw std::runtime_error(SDL_GetError());
  return bytes;
}

}  // namespace VL::PictureFile
