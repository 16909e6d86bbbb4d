#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Graphic.h"
#include "engine/rig/RigData.h"
#include "engine/rig/RigTrack.h"

namespace VL {

/// Shows and plays a rig, with its origin at the node's pivot. It is drawn like any other graphic, in the order of the
/// tree or by `Node::SetSortingOrder`, and takes its colour, alpha and dark tint from `Graphic`. It stands still while
/// hidden.
///
///     <rig id="model" data="Enemy/101/101" motion="WAIT" loop="true"/>       also: speed, mixTime, dataScale
///
///     _model->SetData(AssetManager::LoadEffect(id));
///     _model->OnEvent().Add(this, &Actor::Hit);
///     _model->Play("ATTACK");
class Rig : public Graphic {
 public:
  /// Fading copies of earlier poses, left where the figure was.
  struct Afterimages {
    float interval = 0.05f;
    size_t count = 5;
    /// The share of the remaining alpha that each new copy takes from the older ones.
    float fade = 0.2f;
    Color color = {0, 0, 1, 0.3f};
  };

  void Configure(Attributes& attributes) override;
  void OnEnable() override;
  void OnDisable() override;

  const RigDataPtr& Data() const { return _data; }
  /// Stops every track and shows the figure as it was drawn, `scale` times as large. Listeners stay.
  void SetData(RigDataPtr data, float scale = 1);
  bool HasMotion(std::string_view name) const { return _data && _data->FindMotion(name); }

  /// Starts a motion in place of the track's last one. Higher tracks override the bones that they move. A motion that
  /// the rig lacks still completes, once, in the next frame, so that nothing waits for it for ever.
  void Play(std::string_view motion, bool loop = false, int track = 0);
  void ClearTrack(int track);
  /// Empty if nothing is on the track. A motion that does not loop stays there, in its last pose.
  std::string_view MotionOn(int track = 0) const;
  void SetSpeed(float speed) { _speed = speed; }
  /// How long a new motion takes to fade over from the last one. At first 0.
  void SetMixTime(float seconds) { _mixTime = seconds; }

  Event<const RigEvent&>& OnEvent() { return _onEvent; }
  /// At the end of every cycle on every track, with the track.
  Event<int>& OnComplete() { return _onComplete; }

  /// In the node's space; nothing if there is no such bone.
  std::optional<Vec2> BonePosition(std::string_view bone) const;
  std::optional<Vec2> BoneScale(std::string_view bone) const;
  /// Around what is visible in the present pose, in the node's space. A touchable rig is hit there.
  Rect Bounds() const;
  Rect TouchBox() const override { return Bounds(); }

  /// Nothing turns them off.
  void SetAfterimages(std::optional<Afterimages> afterimages);

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  /// Takes a bone's picture from where it was drawn to where it is now.
  struct Placement {
    Affine transform;
    float alpha = 1;
  };
  using Placements = std::vector<Placement>;

  struct Afterimage {
    Placements placements;
    Affine toWorld;
  };

  void Advance();
  void Notify(int track, unsigned serial, const RigEvent* event);
  void LeaveAfterimage(float seconds);
  const Placements& CurrentPlacements() const;
  void PoseChanged();
  void AddFigure(Mesh& mesh, const Placements& placements, const Affine& shift, Color color, bool isSilhouette) const;

  RigDataPtr _data;
  float _scale = 1;
  float _speed = 1;
  float _mixTime = 0;
  std::map<int, RigTrack> _tracks;
  unsigned _lastSerial = 0;
  Event<const RigEvent&> _onEvent;
  Event<int> _onComplete;

  // Worked out only when asked for: a game without a display never poses anything.
  mutable std::vector<BonePose> _pose;
  mutable Placements _placements;
  mutable bool _isPosed = false;

  std::optional<Afterimages> _afterimageStyle;
  std::deque<Afterimage> _afterimages;
  float _sinceAfterimage = 0;
};

}  // namespace VL
