#include "engine/window/WindowRenderer.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/draw/Cover.h"
#include "engine/draw/Texture.h"

namespace VL {
namespace {

// Two seconds of motion.
constexpr unsigned long FRAMES_KEPT_UNSEEN = 120;

Uint8 Byte(float channel) { return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f); }

}  // namespace

WindowRenderer::WindowRenderer(SDL_Window* window)
    : _window(window), _renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer) {
  if (!_renderer) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
}

WindowRenderer::~WindowRenderer() = default;

void WindowRenderer::Draw(Node& root) {
  SDL_Renderer* renderer = _renderer.get();
  const Affine toPixels = CanvasToPixels();
  const Rect canvas = toPixels.Bounds(Rect::Between({}, Engine::CANVAS_SIZE));
  const SDL_Rect clip{static_cast<int>(canvas.x), static_cast<int>(std::ceil(canvas.y)), static_cast<int>(canvas.width),
                      static_cast<int>(canvas.height)};
  const Mesh& frame = _painter.Paint(root, toPixels.a);
  // A still screen costs the processor, and a software renderer's threads, nothing past painting.
  if (_shown && _shown->Matches(frame, toPixels)) return;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  ++_framesDrawn;
  SDL_RenderSetClipRect(renderer, &clip);
  // A screen under another that covers the whole canvas is neither drawn nor kept uploaded.
  const Rect area{static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                  static_cast<float>(clip.h)};
  const auto& sections = frame.Sections();
  for (size_t i = FirstSectionSeen(frame, toPixels, area); i < sections.size(); ++i) {
    DrawSection(frame, sections[i], toPixels);
  }
  SDL_RenderPresent(renderer);
  if (!_shown) _shown.emplace();
  _shown->Take(frame, toPixels);
  // A hidden screen keeps its pictures for when it comes back, but need not keep them uploaded meanwhile.
  const size_t released = std::erase_if(_uploads, [this](const auto& entry) {
    return entry.first.expired() || _framesDrawn - entry.second.lastDrawn > FRAMES_KEPT_UNSEEN;
  });
#ifdef __GLIBC__
  // Given back by the driver, but kept by the allocator between blocks still in use unless asked.
  if (released > 0) malloc_trim(0);
#endif
}

Affine WindowRenderer::CanvasToWindow() const {
  int width = 1, pixelWidth = 1;
  SDL_GetWindowSize(_window, &width, nullptr);
  SDL_GetRendererOutputSize(_renderer.get(), &pixelWidth, nullptr);
  const float unitsPerPixel = static_cast<float>(width) / pixelWidth;
  return Affine{.a = unitsPerPixel, .d = unitsPerPixel} * CanvasToPixels();
}

// The canvas's origin falls on a whole pixel, which texts rely on to be sharp.
Affine WindowRenderer::CanvasToPixels() const {
  int width = 1, height = 1;
  SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
  const float scale = std::min(width / Engine::CANVAS_SIZE.x, height / Engine::CANVAS_SIZE.y);
  const Vec2 size = Engine::CANVAS_SIZE * scale;
  return {.a = scale, .d = -scale, .tx = std::round((width - size.x) / 2), .ty = std::round((height + size.y) / 2)};
}

void WindowRenderer::DrawSection(const Mesh& frame, const Mesh::Section& section, const Affine& toPixels) {
  if (section.count == 0) return;
  _vertices.clear();
  for (const auto& [position, color, uv] : frame.Vertices(section)) {
    const Vec2 pixel = toPixels.Apply(position);
    // SDL refuses the whole batch if rounding has pushed one coordinate past the texture's edge.
    _vertices.push_back({{pixel.x, pixel.y},
                         {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)},
                         {Clamp01(uv.x), Clamp01(uv.y)}});
  }
  const SDL_BlendMode blend = section.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  SDL_Texture* texture = section.texture ? Uploaded(section.texture) : nullptr;
  if (texture) SDL_SetTextureBlendMode(texture, blend);
  SDL_SetRenderDrawBlendMode(_renderer.get(), blend);
  SDL_RenderGeometry(_renderer.get(), texture, _vertices.data(), static_cast<int>(_vertices.size()), nullptr, 0);
}

// Once uploaded, a picture lives in the renderer; the texture makes its pixels again only if asked for them.
SDL_Texture* WindowRenderer::Uploaded(const std::shared_ptr<Texture>& texture) {
  Upload& upload = _uploads[texture];
  upload.lastDrawn = _framesDrawn;
  if (upload.texture && upload.revision == texture->Revision()) return upload.texture.get();
  const Bitmap& bitmap = texture->Pixels();
  upload.revision = texture->Revision();
  int width = 0, height = 0;
  if (upload.texture) SDL_QueryTexture(upload.texture.get(), nullptr, nullptr, &width, &height);
  if (width != bitmap.width || height != bitmap.height) {
    upload.texture = {SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width,
                                        bitmap.height),
                      SDL_DestroyTexture};
    SDL_SetTextureScaleMode(upload.texture.get(), SDL_ScaleModeLinear);
  }
  SDL_UpdateTexture(upload.texture.get(), nullptr, bitmap.pixels.data(),
                    bitmap.width * static_cast<int>(sizeof(Pixel)));
  texture->ReleasePixels();
  return upload.texture.get();
}

bool WindowRenderer::Shown::Matches(const Mesh& frame, const Affine& transform) const {
  const auto drawn = frame.Vertices();
  if (std::memcmp(&transform, &toPixels, sizeof(Affine)) != 0 || frame.Sections().size() != sections.size() ||
      drawn.size() != vertices.size() || std::memcmp(drawn.data(), vertices.data(), drawn.size_bytes()) != 0) {
    return false;
  }
  return std::ranges::equal(frame.Sections(), sections, [](const Mesh::Section& now, const Section& then) {
    return now.texture == then.texture && (!now.texture || now.texture->Revision() == then.revision) &&
           now.blend == then.blend && now.count == then.count;
  });
}

void WindowRenderer::Shown::Take(const Mesh& frame, const Affine& transform) {
  toPixels = transform;
  sections.clear();
  for (const Mesh::Section& section : frame.Sections()) {
    sections.push_back(
        {section.texture, section.texture ? section.texture->Revision() : 0, section.blend, section.count});
  }
  const auto drawn = frame.Vertices();
  vertices.assign(drawn.begin(), drawn.end());
}

}  // namespace VL
