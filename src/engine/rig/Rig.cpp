/*
 * Plays motions on a tree of bones and turns the resulting pose into quads. Each frame Advance
 * moves the tracks on, marks the pose as stale and only then tells the listeners what was passed.
 * The pose itself is worked out in CurrentPlacements, at the first call after a change, and kept
 * for drawing, bounds, bone queries and afterimages. Tracks point into the rig data and
 * afterimages are indexed by its bones, so both are dropped whenever the data changes.
 */
#include "engine/rig/Rig.h"

#include <cmath>
#include <utility>

#include "engine/Ui.h"
#include "engine/core/Guarded.h"
#include "engine/draw/Texture.h"

namespace VL {
namespace {

const RegisterElement<Rig> ELEMENT("rig");

// Moves the pivot to the origin, scales and turns there, then moves it to its posed place. Y and
// the turn change sign because the file has y down and this space has y up: a pivot at (10, 20)
// with x 3 and y 5 lands on (13, 15).
Affine LocalTransform(Vec2 pivot, const BonePose& pose) {
  const Vec2 offset = {pose[RigChannel::X], -pose[RigChannel::Y]};
  const Vec2 scale = {pose[RigChannel::ScaleX], pose[RigChannel::ScaleY]};
  return Affine::Compose(pivot + offset, -pose[RigChannel::Rotate], scale) * Affine{.tx = -pivot.x, .ty = -pivot.y};
}

}  // namespace

void Rig::Configure(Attributes& attributes) {
  Graphic::Configure(attributes);
  // These come first because SetData is given the scale and Play reads the mix time. The data must
  // in turn precede the motion, since SetData clears the tracks and Play looks the motion up in
  // the data.
  attributes("speed", _speed)("mixTime", _mixTime)("dataScale", _scale);
  if (const auto path = attributes.Find("data")) SetData(RigData::Load(*path), _scale);
  if (const auto motion = attributes.Find("motion")) Play(*motion, attributes.Get("loop", false));
}

void Rig::OnEnable() { Engine::Inst().On(Phase::Rigs).Add(this, &Rig::Advance); }

void Rig::OnDisable() {
  Engine::Inst().On(Phase::Rigs).Remove(this);
  _afterimages.clear();
}

void Rig::SetData(RigDataPtr data, float scale) {
  // The tracks hold plain pointers to motions inside the old data, so they must go before it is
  // released.
  _tracks.clear();
  _afterimages.clear();
  _data = std::move(data);
  _scale = scale;
  PoseChanged();
}

void Rig::Play(std::string_view motion, bool loop, int track) {
  RigTrack next(std::string(motion), _data ? _data->FindMotion(motion) : nullptr, loop, ++_lastSerial);
  // The old track has to be read before it is overwritten below; the new one takes over its motion
  // and time as the start of the fade.
  if (const auto last = _tracks.find(track); last != _tracks.end()) next.MixFrom(last->second, _mixTime);
  _tracks.insert_or_assign(track, std::move(next));
  PoseChanged();
}

// There is no fade here: the bones fall back at once to what the remaining tracks give them, or to
// the figure as drawn.
void Rig::ClearTrack(int track) {
  _tracks.erase(track);
  PoseChanged();
}

std::string_view Rig::MotionOn(int track) const {
  const auto found = _tracks.find(track);
  return found == _tracks.end() ? std::string_view() : found->second.Name();
}

void Rig::Advance() {
  if (!IsActiveAndEnabled()) return;
  const float seconds = Engine::Inst().DeltaTime();
  struct Notice {
    int track;
    unsigned serial;
    const RigEvent* event;
  };
  // Listeners may call Play or ClearTrack, which change the map, so nobody is told anything until
  // the loop over it is done.
  std::vector<Notice> notices;
  for (auto& [index, track] : _tracks) {
    if (track.IsAtRest()) continue;
    // The speed applies to the fade as well: at speed 2 a mix time of 0.2 is over after 0.1
    // seconds. Afterimages go by unscaled time.
    for (const RigEvent* event : track.Advance(seconds * _speed)) notices.push_back({index, track.Serial(), event});
    PoseChanged();
  }
  if (_afterimageStyle) LeaveAfterimage(seconds);

  // A listener may swap the data that the events live in, or destroy this rig.
  const RigDataPtr data = _data;
  const Ref<Rig> self = this;
  for (const auto& [track, serial, event] : notices) {
    if (self) Notify(track, serial, event);
  }
}

void Rig::Notify(int track, unsigned serial, const RigEvent* event) {
  // The end of a motion that a listener has just replaced must not pass for the end of the new one.
  const auto playing = _tracks.find(track);
  // If playing 4 passes an event and its end in one frame, and the event's listener starts playing
  // 5, the end of 4 is dropped here. A cleared track drops its remaining notices too.
  if (playing == _tracks.end() || playing->second.Serial() != serial) return;
  Guarded([&] { event ? _onEvent(*event) : _onComplete(track); });
}

void Rig::PoseChanged() {
  _isPosed = false;
  SetMeshDirty();
}

const Rig::Placements& Rig::CurrentPlacements() const {
  // Sets the flag and tests its old value in one step, so the work below is done once per change.
  if (std::exchange(_isPosed, true)) return _placements;
  _placements.resize(_data ? _data->bones.size() : 0);
  if (!_data) return _placements;

  _pose.assign(_data->bones.size(), {});
  // A key for alpha replaces this value and does not multiply it: a bone drawn at 0.5 with a key
  // of 1 shows at 1.
  for (size_t index = 0; index < _pose.size(); ++index) _pose[index][RigChannel::Alpha] = _data->bones[index].alpha;
  // The map runs from the lowest track to the highest, which is what lets higher ones override.
  for (const auto& [index, track] : _tracks) track.Apply(_pose);

  const Placement root = {{.a = _scale, .d = _scale}};
  // In this order a parent's placement is ready before its children use it. Alpha is passed down
  // as well: 0.5 under 0.5 gives 0.25.
  for (const size_t index : _data->parentsFirst) {
    const RigData::Bone& bone = _data->bones[index];
    const Placement& parent = bone.parent ? _placements[*bone.parent] : root;
    _placements[index] = {parent.transform * LocalTransform(bone.pivot, _pose[index]),
                          parent.alpha * Clamp01(_pose[index][RigChannel::Alpha])};
  }
  return _placements;
}

std::optional<Vec2> Rig::BonePosition(std::string_view bone) const {
  const auto index = _data ? _data->FindBone(bone) : std::nullopt;
  if (!index) return std::nullopt;
  return CurrentPlacements()[*index].transform.Apply(_data->bones[*index].pivot);
}

std::optional<Vec2> Rig::BoneScale(std::string_view bone) const {
  const auto index = _data ? _data->FindBone(bone) : std::nullopt;
  if (!index) return std::nullopt;
  const Affine& transform = CurrentPlacements()[*index].transform;
  // Includes the scale of all ancestors and of the rig. Lengths have no sign, so a bone mirrored
  // with -1 reads as 1.
  return Vec2{std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d)};
}

Rect Rig::Bounds() const {
  Rect bounds;
  const Placements& placements = CurrentPlacements();
  for (size_t index = 0; index < placements.size(); ++index) {
    const Rect box = placements[index].transform.Bounds(_data->bones[index].box);
    if (placements[index].alpha > 0 && !box.IsEmpty()) bounds = bounds.IsEmpty() ? box : bounds.Union(box);
  }
  return bounds;
}

void Rig::SetAfterimages(std::optional<Afterimages> afterimages) {
  _afterimageStyle = afterimages;
  if (!afterimages) _afterimages.clear();
  SetMeshDirty();
}

void Rig::LeaveAfterimage(float seconds) {
  SetMeshDirty();
  _sinceAfterimage += seconds;
  if (_sinceAfterimage < _afterimageStyle->interval) return;
  // Starts again from zero, so at most one copy is left per frame: with an interval of 0.05 and
  // frames of 1/30 second, every second frame leaves one.
  _sinceAfterimage = 0;
  _afterimages.push_back({CurrentPlacements(), GetNode().WorldTransform()});
  while (_afterimages.size() > _afterimageStyle->count) _afterimages.pop_front();
}

void Rig::BuildMesh(Mesh& mesh) {
  if (!_data) return;
  size_t age = _afterimages.size();
  for (const auto& [placements, toWorld] : _afterimages) {
    // The style is set whenever there are copies, because SetAfterimages clears them along with
    // it.
    Color color = _afterimageStyle->color;
    // The oldest copy comes first and is the faintest: three copies with a fade of 0.2 get the
    // factors 0.64, 0.8 and 1.
    color.a *= Alpha() * std::pow(1 - _afterimageStyle->fade, static_cast<float>(--age));
    // Goes from the node's space of that time through the world into its present space, so the
    // copy stays behind when the node moves.
    AddFigure(mesh, placements, GetNode().WorldTransform().Inverse() * toWorld, color, true);
  }
  AddFigure(mesh, CurrentPlacements(), {}, GetColor(), false);
}

void Rig::AddFigure(Mesh& mesh, const Placements& placements, const Affine& shift, Color color,
                    bool isSilhouette) const {
  for (size_t index = 0; index < placements.size(); ++index) {
    const RigData::Bone& bone = _data->bones[index];
    const Color tint = color.WithAlpha(color.a * placements[index].alpha);
    if (bone.box.IsEmpty() || tint.a <= 0) continue;
    if (isSilhouette) {
      mesh.Use(_data->texture->Silhouette(), Blend::Additive);
    } else {
      mesh.Use(_data->texture, bone.blend == Blend::Normal ? GetBlend() : bone.blend, DarkTint());
    }
    const Affine transform = shift * placements[index].transform;
    const auto corner = [&](float x, float y, float u, float v) {
      return Vertex{transform.Apply({x, y}), tint, {u, v}};
    };
    const Vec2 min = bone.box.Min(), max = bone.box.Max();
    const UvBox& uv = bone.uv;
    // Y points up here, so the top of the picture goes with max.y.
    mesh.AddQuad(corner(min.x, max.y, uv.left, uv.top), corner(max.x, max.y, uv.right, uv.top),
                 corner(max.x, min.y, uv.right, uv.bottom), corner(min.x, min.y, uv.left, uv.bottom));
  }
}

}  // namespace VL
