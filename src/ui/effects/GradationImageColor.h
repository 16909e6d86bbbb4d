#pragma once

#include "engine/draw/MeshEffect.h"
#include "engine/scene/Component.h"

namespace VL {

/// Recolours the graphic on its node with a gradient, at half the brightness of the two colours.
/// Attributes: colorTop, colorBottom, gradationType="top|bottom|left|right", isColorUpdateStartOnly.
class GradationImageColor : public Component, public MeshEffect {
 public:
  /// The edge that takes `colorTop`.
  enum class GradationType { Top, Bottom, Left, Right };

 private:
  void Configure(Attributes& attributes) override;
  void OnEnable() override { Restart(); }
  void OnDisable() override { Restart(); }
  void ModifyMesh(Mesh& mesh) override;

  void Restart();
  Color ColorAt(Vec2 position) const;

  Color _colorTop;
  Color _colorBottom;
  GradationType _gradationType = GradationType::Top;
  /// Only the first mesh after each activation gets the gradient; later ones keep the graphic's own colours.
  bool _isColorUpdateStartOnly = true;
  bool _isUpdate = true;
};

}  // namespace VL
