#pragma once

#include <pugixml.hpp>
#include <string>

namespace VL::Pack {

/// Renders the SVG inside a `<rig>`'s bones into one PNG, which it returns. In the rig, each drawing gives way to
/// `region` (where it is in the PNG) and `box` (where it is on the figure); bones that look alike share a region.
std::string BakeRigAtlas(pugi::xml_node rig);

}  // namespace VL::Pack
