#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace VL {

/// Draws the canvas in the middle of a window, as large as it fits.
class WindowRenderer {
 public:
  explicit WindowRenderer(SDL_Window* window);
  ~WindowRenderer();

  /// Draws and shows a frame, unless it would look exactly as the one shown already.
  void Draw(Node& root);
  /// The window's contents were lost or moved, so the next frame is drawn whatever it shows.
  void Invalidate() { _shown.reset(); }

  /// Between the canvas and the window's own coordinates, in which the mouse is reported.
  Affine CanvasToWindow() const;

 private:
  struct Upload {
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture{nullptr, nullptr};
    unsigned revision = 0;
    unsigned long lastDrawn = 0;
  };
  /// What the window shows. The textures are held, so that a new one cannot take an old one's place in memory.
  struct Shown {
    struct Section {
      std::shared_ptr<Texture> texture;
      unsigned revision = 0;
      Blend blend = Blend::Normal;
      size_t count = 0;
    };

    bool Matches(const Mesh& frame, const Affine& toPixels) const;
    void Take(const Mesh& frame, const Affine& toPixels);

    Affine toPixels;
    std::vector<Section> sections;
    std::vector<Vertex> vertices;
  };

  Affine CanvasToPixels() const;
  void DrawSection(const Mesh& frame, const Mesh::Section& section, const Affine& toPixels);
  SDL_Texture* Uploaded(const std::shared_ptr<Texture>& texture);

  SDL_Window* _window;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
  std::map<std::weak_ptr<Texture>, Upload, std::owner_less<>> _uploads;
  Painter _painter;
  std::vector<SDL_Vertex> _vertices;
  std::optional<Shown> _shown;
  unsigned long _framesDrawn = 0;
};

}  // namespace VL
