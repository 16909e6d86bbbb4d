/*
 * Builds a rig from an XML text and an atlas picture. Load fetches the two, FromBytes guards the
 * parsing, and Read does it in a fixed order: texture, bones, bone order, motions. Bones need the
 * size of the texture, and motions refer to bones by index, so neither step can move forward. The
 * helpers throw a runtime_error on bad input, which FromBytes turns into a reported fault and a
 * null result, so a half-read rig does not get out.
 */
#include "engine/rig/RigData.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>

#include "base/Faults.h"
#include "engine/core/Engine.h"
#include "engine/draw/Texture.h"
#include "engine/markup/Attributes.h"

namespace VL {
namespace {

using Approach = RigMotion::Approach;

// "scale" stands here twice on purpose: ReadCurves goes through the whole table, so that one
// attribute makes a curve for each axis.
constexpr std::pair<std::string_view, RigChannel> CHANNELS[] = {
    {"x", RigChannel::X},           {"y", RigChannel::Y},          {"rotate", RigChannel::Rotate},
    {"scale", RigChannel::ScaleX},  {"scale", RigChannel::ScaleY}, {"scaleX", RigChannel::ScaleX},
    {"scaleY", RigChannel::ScaleY}, {"alpha", RigChannel::Alpha}};

// The letter that may end a key. A key without one keeps the default, Smooth.
constexpr std::pair<char, Approach> APPROACHES[] = {
    {'l', Approach::Linear}, {'i', Approach::SpeedUp}, {'o', Approach::SlowDown}, {'s', Approach::Step}};

[[noreturn]] void Fail(std::string_view what, std::string_view reason) {
  throw std::runtime_error(fmt::format("\"{}\" {}", what, reason));
}

float ReadNumber(std::string_view text) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so "1.5x", an empty text and "+1" are refused, as are
  // infinities and NaN, which from_chars itself would accept.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) Fail(text, "is not a number");
  return number;
}

template <size_t COUNT>
std::array<float, COUNT> ReadNumbers(pugi::xml_attribute attribute) {
  std::array<float, COUNT> numbers = {};
  // A missing attribute counts as zeros, but one that is present must have exactly COUNT words. A
  // bone without a box thus gets an empty one, which AddFigure skips.
  if (!attribute) return numbers;
  const auto words = Attributes::Words(attribute.value());
  if (words.size() != COUNT) Fail(attribute.value(), fmt::format("is not {} numbers", COUNT));
  std::ranges::transform(words, numbers.begin(), ReadNumber);
  return numbers;
}

size_t BoneNamed(const RigData& rig, std::string_view name) {
  const auto index = rig.FindBone(name);
  if (!index) Fail(name, "is no bone");
  return *index;
}

RigData::Bone ReadBone(pugi::xml_node element, const Texture& atlas) {
  const auto [pivotX, pivotY] = ReadNumbers<2>(element.attribute("at"));
  const auto [left, top, width, height] = ReadNumbers<4>(element.attribute("box"));
  const auto [u, v, across, down] = ReadNumbers<4>(element.attribute("region"));
  const float atlasWidth = atlas.Width(), atlasHeight = atlas.Height();
  return {.name = element.attribute("name").value(),
          .parent = {},
          .pivot = {pivotX, -pivotY},
          .alpha = ReadNumber(element.attribute("alpha").as_string("1")),
          .box = {left, -top - height, width, height},
          .uv = {u / atlasWidth, v / atlasHeight, (u + across) / atlasWidth, (v + down) / atlasHeight},
          .blend = element.attribute("blend").value() == std::string_view("add") ? Blend::Additive : Blend::Normal};
}

void ReadBones(pugi::xml_node root, RigData& rig) {
  // The bones are listed in drawing order, so a parent may come after its child. Names are
  // therefore gathered first and looked up in a second pass; the views point into the XML
  // document, which outlives this call.
  std::vector<std::string_view> parents;
  for (const auto element : root.children("bone")) {
    rig.bones.push_back(ReadBone(element, *rig.texture));
    parents.push_back(element.attribute("parent").value());
  }
  for (size_t index = 0; index < parents.size(); ++index) {
    if (!parents[index].empty()) rig.bones[index].parent = BoneNamed(rig, parents[index]);
  }
}

// Takes the bones without a parent, then the children of each bone already in the list. If bone 0
// hangs on 2, and 1 on 0, the order is 2, 0, 1.
std::vector<size_t> OrderParentsFirst(const std::vector<RigData::Bone>& bones) {
  std::vector<size_t> order;
  const auto addChildrenOf = [&](std::optional<size_t> parent) {
    for (size_t index = 0; index < bones.size(); ++index) {
      if (bones[index].parent == parent) order.push_back(index);
    }
  };
  addChildrenOf(std::nullopt);
  // The list grows while it is walked, so this goes by index; an iterator would not survive the
  // growth.
  for (size_t done = 0; done < order.size(); ++done) addChildrenOf(order[done]);
  // Bones in a ring are not reached from any root, so they are missing from the list.
  if (order.size() != bones.size()) throw std::runtime_error("a bone is its own ancestor");
  return order;
}

// Reads an optional time, a value and an optional letter: "0.5:10l" is the value 10 at 0.5,
// reached linearly. Without a colon the time is 0.
RigMotion::Key ReadKey(std::string_view word) {
  RigMotion::Key key;
  for (const auto& [suffix, approach] : APPROACHES) {
    if (!word.ends_with(suffix)) continue;
    key.approach = approach;
    word.remove_suffix(1);
  }
  if (const size_t colon = word.find(':'); colon != std::string_view::npos) {
    key.time = ReadNumber(word.substr(0, colon));
    word.remove_prefix(colon + 1);
  }
  key.value = ReadNumber(word);
  return key;
}

void ReadCurves(pugi::xml_node element, const RigData& rig, RigMotion& motion) {
  const size_t bone = BoneNamed(rig, element.attribute("bone").value());
  for (const auto attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    if (name == "bone") continue;
    std::vector<RigMotion::Key> keys;
    for (const auto word : Attributes::Words(attribute.value())) keys.push_back(ReadKey(word));
    // Curve::At searches by time and reads a key without checking that there is one, so both
    // conditions must hold from here on. Equal times pass, and make the value jump.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &RigMotion::Key::time)) {
      Fail(attribute.value(), "is not keys in order of time");
    }
    const size_t before = motion.curves.size();
    for (const auto& [channelName, channel] : CHANNELS) {
      if (channelName == name) motion.curves.push_back({bone, channel, keys});
    }
    // No entry of the table matched, so the attribute is not a channel.
    if (motion.curves.size() == before) Fail(name, "cannot be keyed");
  }
}

void ReadMotions(pugi::xml_node element, RigData& rig) {
  RigMotion motion{.name = {}, .length = ReadNumber(element.attribute("length").value())};
  for (const auto key : element.children("key")) ReadCurves(key, rig, motion);
  for (const auto event : element.children("event")) {
    // A track's time stops or wraps at the length, so a later event might not be reached: with a
    // length of 1, an event at 1.2 is moved to 1.
    const float time = std::max(0.0f, std::min(ReadNumber(event.attribute("time").value()), motion.length));
    // Inserting after those of the same time keeps them in the order of the file.
    motion.events.insert(std::ranges::upper_bound(motion.events, time, {}, &RigEvent::time),
                         {event.attribute("name").value(), time, event.attribute("int").as_int(),
                          event.attribute("float").as_float(), event.attribute("text").value()});
  }
  // An element may carry several names, and each gets its own copy of the motion.
  for (const auto name : Attributes::Words(element.attribute("name").value())) {
    rig.motions.emplace_back(motion).name = name;
  }
}

RigDataPtr Read(std::string_view name, std::string_view text, std::string atlas) {
  pugi::xml_document document;
  if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
    throw std::runtime_error(result.description());
  }
  const auto rig = std::make_shared<RigData>();
  rig->name = name;
  // Must come before ReadBones, which divides by the size of the atlas.
  rig->texture = Texture::FromBytes(std::move(atlas));
  if (!rig->texture) throw std::runtime_error("the atlas is not a picture");
  ReadBones(document.document_element(), *rig);
  rig->parentsFirst = OrderParentsFirst(rig->bones);
  for (const auto element : document.document_element().children("motion")) ReadMotions(element, *rig);
  return rig;
}

}  // namespace

RigDataPtr RigData::FromBytes(std::string_view name, std::string_view text, std::string atlas) {
  try {
    return Read(name, text, std::move(atlas));
  } catch (const std::runtime_error& error) {
    Faults::Report(fmt::format("bad rig {}: {}", name, error.what()));
    return nullptr;
  }
}

RigDataPtr RigData::Load(std::string_view path) {
  const auto text = Engine::Inst().ReadAsset(fmt::format("{}.rig", path));
  auto atlas = Engine::Inst().ReadAsset(fmt::format("{}.png", path));
  if (text && atlas) return FromBytes(path, *text, std::move(*atlas));
  Faults::Report(fmt::format("missing rig {}", path));
  return nullptr;
}

// Returns the first match if a name occurs twice. Placements use the same index.
std::optional<size_t> RigData::FindBone(std::string_view boneName) const {
  const auto found = std::ranges::find(bones, boneName, &Bone::name);
  return found == bones.end() ? std::nullopt : std::optional<size_t>(found - bones.begin());
}

// The pointer leads into the rig's own list, so it holds only as long as the rig does.
const RigMotion* RigData::FindMotion(std::string_view motionName) const {
  const auto found = std::ranges::find(motions, motionName, &RigMotion::name);
  return found == motions.end() ? nullptr : &*found;
}

}  // namespace VL
