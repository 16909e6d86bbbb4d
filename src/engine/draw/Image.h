#pragma once

#include <string_view>

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutSource.h"

namespace VL {

/// Which edge a partly filled image grows from, or where the hand of a radial fill starts.
enum class FillFrom { Left, Right, Bottom, Top, RadialTop, RadialRight, RadialBottom, RadialLeft };

/// How a picture takes to a box of another shape.
enum class ImageFit { Stretch, Contain, Cover };

/// A picture or a plain colour over the node's box. A sprite with a border is stretched as nine slices.
///
///   <image sprite="Skin/window" fill="0"/>     <image color="#0008" fill="0" touchable="true"/>
///
/// Attributes, besides a graphic's: sprite, fit="stretch|contain|cover", borderScale, fillAmount, clockwise,
/// fillFrom="left|right|bottom|top|radial-top|radial-right|radial-bottom|radial-left". A length that the template
/// leaves out follows the picture's shape. With neither sprite nor colour it draws nothing until it is given a sprite.
class Image : public Graphic, public LayoutSource {
 public:
  void Configure(Attributes& attributes) override;
  LayoutWish Measure(Axis axis) override;

  const SpritePtr& GetSprite() const { return _sprite; }
  /// Null draws nothing.
  void SetSprite(SpritePtr sprite);
  /// By asset path. A missing picture is reported.
  void LoadSprite(std::string_view path);
  /// Drops the sprite and fills the box with `color`.
  void SetSolid(Color color);
  void SetNativeSize();
  void SetFit(ImageFit fit) { ChangeLook(_fit, fit); }

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  FillFrom GetFillFrom() const { return _fillFrom; }
  void SetFillFrom(FillFrom from, bool clockwise = true);

  /// A halo of `radius` round the picture's shape; 0 for none.
  void SetGlow(Color color, float radius);
  /// Shows the picture through the alpha of `mask`, which is stretched over it, scaled about its middle and moved by
  /// `offset`, a share of the picture's size. Null for none. To cut children to a shape, see `Mask`.
  void SetAlphaMask(SpritePtr mask, Vec2 offset = {}, Vec2 scale = {1, 1});

 private:
  struct AlphaMask {
    SpritePtr sprite;
    Vec2 offset;
    Vec2 scale;
  };

  void BuildMesh(Mesh& mesh) override;
  bool IsSliced() const { return _sprite && _sprite->Border() != Insets{}; }
  Rect DrawnBox() const;
  const TexturePtr& DrawnTexture();
  void AddPicture(Mesh& mesh, const Rect& box, Color color) const;
  void AddSlices(Mesh& mesh, const Rect& box, Color color) const;
  void AddGlow(Mesh& mesh, const Rect& box) const;
  void CutToFill(Mesh& mesh, const Rect& box) const;

  SpritePtr _sprite;
  bool _isSolid = true;
  ImageFit _fit = ImageFit::Stretch;
  bool _widthFollowsHeight = false;
  float _borderScale = 1;
  float _fillAmount = 1;
  FillFrom _fillFrom = FillFrom::Left;
  bool _clockwise = true;
  Color _glowColor;
  float _glowRadius = 0;
  AlphaMask _alphaMask;
  TexturePtr _maskedTexture;
};

}  // namespace VL
