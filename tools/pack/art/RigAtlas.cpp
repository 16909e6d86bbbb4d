/*
 * Turns the shapes inside a rig's bones into one atlas image and notes on each drawn bone where
 * its picture went. Each bone is first rendered alone in the full view, then the visible parts are
 * packed and pasted. The rig is changed in place on the way: bones lose their shapes once these
 * are rendered, and the shared definitions go last, because every drawing copies them.
 */
#include "tools/pack/art/RigAtlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tools/pack/art/Bitmap.h"
#include "tools/pack/art/Drawing.h"

namespace VL::Pack {
namespace {

// A shelf ends at this width unless a single wider picture has already stretched the atlas.
constexpr int USUAL_WIDTH = 512;
/// Clear pixels around each picture, so that turned edges are smooth and neighbours do not bleed in.
constexpr int MARGIN = 2;

/// The part of the figure's space that is rendered, and how finely.
struct View {
  float x = 0, y = 0, width = 0, height = 0;
  // Pixels per unit of the viewBox: a width of 100 at density 1.5 is rendered 150 pixels wide.
  float density = 1;
};

struct Picture {
  Bitmap bitmap;
  // In pixels of the bone's own bitmap, without a margin, whereas `region` is in pixels of the
  // atlas and includes it.
  Bitmap::Area visible;
  std::vector<pugi::xml_node> bones = {};
  Bitmap::Area region = {};
};

View ReadView(pugi::xml_node rig) {
  View view{.density = rig.attribute("density").as_float(1)};
  if (!(std::istringstream(rig.attribute("viewBox").value()) >> view.x >> view.y >> view.width >> view.height)) {
    throw std::runtime_error("a rig needs a viewBox that holds its drawings");
  }
  return view;
}

pugi::xml_document DrawingOf(pugi::xml_node bone, const View& view) {
  pugi::xml_document document;
  auto svg = document.append_child("svg");
  svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
  svg.append_attribute("width") = std::lround(view.width * view.density);
  svg.append_attribute("height") = std::lround(view.height * view.density);
  svg.append_copy(bone.parent().attribute("viewBox"));
  for (const auto shared : bone.parent().children("defs")) svg.append_copy(shared);
  for (const auto shape : bone.children()) svg.append_copy(shape);
  return document;
}

std::vector<Picture> RenderBones(pugi::xml_node rig, const View& view) {
  std::vector<Picture> pictures;
  std::map<std::string, std::size_t> known;
  for (auto bone : rig.children("bone")) {
    if (!bone.first_child()) continue;
    const auto drawing = DrawingOf(bone, view);
    // The index is right for a new entry only because its picture is pushed straight after.
    // Attributes of the bone are not in the text, so bones that differ only in those still share.
    const auto [entry, isNew] = known.emplace(ToXml(drawing), pictures.size());
    if (isNew) {
      const Bitmap bitmap = Bitmap::Render(drawing.document_element());
      pictures.push_back({bitmap, bitmap.VisibleArea()});
    }
    pictures[entry->second].bones.push_back(bone);
    bone.remove_children();
  }
  // This has to wait until the loop is over, since `known` holds indexes that erasing would shift.
  // Bones whose drawing shows nothing end up without `region` and `box`.
  std::erase_if(pictures, [](const Picture& picture) { return picture.visible.width == 0; });
  return pictures;
}

/// Puts the pictures on shelves, the tallest first, and returns a bitmap that has room for them.
Bitmap Arrange(std::vector<Picture>& pictures) {
  std::ranges::sort(pictures, std::greater(), [](const Picture& picture) { return picture.visible.height; });
  int x = 0, shelf = 0, width = 1, height = 1;
  for (Picture& picture : pictures) {
    Bitmap::Area& region = picture.region;
    region.width = picture.visible.width + 2 * MARGIN;
    region.height = picture.visible.height + 2 * MARGIN;
    // With regions 300, 200 and 100 wide, the first two reach 500 and the third would reach 600,
    // so it starts a new shelf. The test for x > 0 lets an overwide picture stay on an empty
    // shelf.
    if (x > 0 && x + region.width > std::max(USUAL_WIDTH, width)) {
      x = 0;
      shelf = height;
    }
    region.x = x;
    region.y = shelf;
    x += region.width;
    width = std::max(width, x);
    height = std::max(height, shelf + region.height);
  }
  return {width, height};
}

}  // namespace

std::string BakeRigAtlas(pugi::xml_node rig) {
  const View view = ReadView(rig);
  std::vector<Picture> pictures = RenderBones(rig, view);
  Bitmap atlas = Arrange(pictures);
  for (auto& [bitmap, visible, bones, region] : pictures) {
    atlas.Paste(bitmap, visible, region.x + MARGIN, region.y + MARGIN);
    const std::string place = fmt::format("{} {} {} {}", region.x, region.y, region.width, region.height);
    // Goes from pixels back to figure units, margin included, so that `box` and `region` cover the
    // same rectangle. With view.x = -50, density 2 and visible.x = 22, the left edge is -50 + 20 /
    // 2 = -40.
    const std::string box = fmt::format("{} {} {} {}", view.x + (visible.x - MARGIN) / view.density,
                                        view.y + (visible.y - MARGIN) / view.density, region.width / view.density,
                                        region.height / view.density);
    for (auto bone : bones) {
      bone.append_attribute("region") = place.c_str();
      bone.append_attribute("box") = box.c_str();
    }
  }
  while (rig.remove_child("defs")) {
  }
  return atlas.ToPng();
}

}  // namespace VL::Pack
