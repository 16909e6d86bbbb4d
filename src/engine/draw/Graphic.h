#pragma once

#include <optional>

#include "engine/draw/Mesh.h"
#include "engine/scene/Component.h"

namespace VL {

/// A component that is drawn: an image, a text, a rig, particles. Its mesh is built when it is about to be shown and
/// kept until something changes.
///
/// Attributes: color, darkTint, blend="normal|additive", touchable, gradient="FROM TO" (top to bottom; left to right
/// with gradientAxis="x").
class Graphic : public Component {
 public:
  /// Multiplies the colour from the top down, or from left to right.
  struct Gradient {
    Color from, to;
    Axis axis = Axis::Y;
  };

  Graphic() { TakeRole(Role::Graphic); }
  void Configure(Attributes& attributes) override;
  void OnResized() override { SetMeshDirty(); }

  Color GetColor() const { return _color; }
  void SetColor(Color color);
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
  /// A second factor over everything that the graphic draws, which is the buttons' to use for their states.
  Color StateTint() const { return _stateTint; }
  void SetStateTint(Color tint) { _stateTint = tint; }
  /// What the picture's black turns into; the ordinary colour says what its white turns into.
  Color DarkTint() const { return _darkTint; }
  void SetDarkTint(Color tint);
  Blend GetBlend() const { return _blend; }
  void SetBlend(Blend blend);
  void SetGradient(std::optional<Gradient> gradient);

  /// A soft edge that sweeps over the box: at 0 nothing shows yet, at 0.5 everything does, at 1 it has all gone again.
  float Wipe() const { return _wipe; }
  void SetWipe(float progress, Axis axis = Axis::X);

  /// Whether its box takes touches, and so keeps them from what lies below. Off unless asked for.
  bool IsTouchable() const { return _touchable; }
  void SetTouchable(bool touchable) { _touchable = touchable; }
  /// In the node's space. The node's own box, unless the graphic has another extent.
  virtual Rect TouchBox() const;

  void SetMeshDirty() { _isMeshDirty = true; }
  /// In the node's space. `pixelScale` is the number of screen pixels to a canvas unit.
  const Mesh& GetMesh(float pixelScale = 1);
  /// Around the mesh that `GetMesh` last gave.
  const Rect& MeshBounds() const { return _meshBounds; }
  /// Whether it is worth moving by a fraction of a pixel to stay sharp.
  virtual bool SnapsToPixels() const { return false; }

 protected:
  /// Fills the empty `mesh`, in the node's space and with this graphic's colour, blend and dark tint applied.
  virtual void BuildMesh(Mesh& mesh) = 0;

  float PixelScale() const { return _pixelScale; }
  /// Lays the gradient, stretched over `box`, on the vertices from `first` on.
  void ApplyGradient(Mesh& mesh, size_t first, const Rect& box) const;

  template <class T>
  void ChangeLook(T& member, const T& value) {
    if (member == value) return;
    member = value;
    SetMeshDirty();
  }

 private:
  static constexpr float WIPE_WHOLE = 0.5f;

  void ApplyWipe();

  Color _color;
  Color _stateTint;
  Color _darkTint = Color::BLACK;
  Blend _blend = Blend::Normal;
  std::optional<Gradient> _gradient;
  float _wipe = WIPE_WHOLE;
  Axis _wipeAxis = Axis::X;
  bool _touchable = false;

  Mesh _mesh;
  Rect _meshBounds;
  float _pixelScale = 1;
  bool _isMeshDirty = true;
};

}  // namespace VL
