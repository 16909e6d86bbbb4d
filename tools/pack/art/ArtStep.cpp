// Publishes the drawings: each .svg as PNG pictures, each .rig as a rig with its atlas.
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "assets/AssetPaths.h"
#include "tools/pack/Publisher.h"
#include "tools/pack/art/Bitmap.h"
#include "tools/pack/art/Drawing.h"
#include "tools/pack/art/RigAtlas.h"

namespace VL::Pack {
namespace {

namespace fs = std::filesystem;

/// Raise it when the same drawing would now be rendered differently.
constexpr int RENDERER_VERSION = 2;

/// Several checkouts can share their rendered files through the folder that SOLVANTIDE_PACK_CACHE names.
std::string Cached(const std::string& source, const std::function<std::string()>& render) {
  const char* folder = std::getenv("SOLVANTIDE_PACK_CACHE");
  if (!folder || !*folder) return render();
  const fs::path file = fs::path(folder) /
                        fmt::format("{}-{:016x}-{}", RENDERER_VERSION, std::hash<std::string>{}(source), source.size());
  if (fs::exists(file)) return ReadFile(file);
  const std::string bytes = render();
  const fs::path draft = fmt::format("{}.{}", file.string(), gettid());
  Outputs().Write(draft, bytes);
  fs::rename(draft, file);
  return bytes;
}

/// A rig's two files come of one rendering, so they travel as one: the text, a zero byte, the atlas.
std::string Render(pugi::xml_node top) {
  if (top.name() == std::string_view("rig")) {
    const std::string atlas = BakeRigAtlas(top);
    return ToXml(top) + '\0' + atlas;
  }
  if (!top.attribute("xmlns")) top.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
  return '\0' + Bitmap::Render(top).ToPng(top.attribute("data-border").value());
}

void Publish(const Drawing& drawing, const Drawing::Variant& variant, const std::string& target, Outputs& outputs) {
  // The outer cache saves expanding an unchanged drawing; the inner one, rendering what an edit has not affected.
  const std::string both = Cached(drawing.Text() + variant.name, [&] {
    const pugi::xml_document expanded = drawing.Expand(variant);
    return Cached(ToXml(expanded), [&] { return Render(expanded.document_element()); });
  });
  const std::size_t split = both.find('\0');
  if (split > 0) outputs.Write(target + ".rig", both.substr(0, split));
  outputs.Write(target + ".png", both.substr(split + 1));
}

/// Files and folders whose names start with "_" are only there to be imported.
bool IsKit(const fs::path& path) {
  return std::ranges::any_of(path, [](const fs::path& name) { return name.native().starts_with('_'); });
}

using Destination = std::function<fs::path(const fs::path& assetPath)>;

void PlanDrawing(Publisher& publisher, const fs::path& file, const fs::path& folder, const Destination& destination) {
  const auto drawing = std::make_shared<const Drawing>(file, publisher.Source());
  for (const Drawing::Variant& variant : drawing->Variants()) {
    const fs::path target = destination((folder / variant.name).lexically_normal());
    publisher.Add({.name = target.lexically_relative(publisher.Resources().parent_path()),
                   .inputs = drawing->Files(),
                   .run = [=](Outputs& outputs) { Publish(*drawing, variant, target, outputs); }});
  }
}

void PlanFolder(Publisher& publisher, const fs::path& source, const Destination& destination) {
  const fs::path root = publisher.Source() / source;
  for (const fs::path& file : ListFiles(root)) {
    const fs::path path = file.lexically_relative(root);
    if (IsKit(path) || (path.extension() != ".svg" && path.extension() != ".rig")) continue;
    try {
      PlanDrawing(publisher, file, path.parent_path(), destination);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", (source / path).string(), error.what()));
    }
  }
}

void PlanArt(Publisher& publisher) {
  PlanFolder(publisher, "resources/art", [&](const fs::path& path) { return publisher.Resources() / path; });
  PlanFolder(publisher, "sandbox/content/assets", [&](const fs::path& path) {
    return AssetPaths::IsBuiltIn(path.native()) ? publisher.Resources() / path : publisher.Staging() / "assets" / path;
  });
  PlanFolder(publisher, "sandbox/content/banners",
             [&](const fs::path& path) { return publisher.Content() / "image" / path; });
}

const StepRegistrar REGISTRAR("art", Stage::SOURCES, PlanArt);

}  // namespace
}  // namespace VL::Pack
