#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>

struct _cairo_surface;

namespace VL::Pack {

/// Pixels that SVG is rendered into. It starts transparent.
class Bitmap {
 public:
  struct Area {
    int x = 0, y = 0, width = 0, height = 0;
  };

  Bitmap(int width, int height);

  /// Renders an `<svg>` element at its width and height.
  static Bitmap Render(pugi::xml_node svg);

  /// The smallest area that holds everything visible; empty if nothing is.
  Area VisibleArea() const;

  void Paste(const Bitmap& source, const Area& from, int x, int y);

  /// A nine-slice border ("left top right bottom") travels in a text chunk of the file.
  std::string ToPng(const std::string& border = {}) const;

 private:
  std::shared_ptr<_cairo_surface> _surface;
};

}  // namespace VL::Pack
