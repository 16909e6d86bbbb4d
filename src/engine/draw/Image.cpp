/*
 * Draws a sprite or a plain coloured box into the mesh that `Graphic` keeps. `BuildMesh` puts the
 * glow down first, then the picture in the box that `DrawnBox` chooses, lays the gradient on the
 * picture and last cuts everything to the fill. The picture is one box, or up to nine when sliced.
 * An alpha mask calls for a texture of its own, which is kept until the sprite or the mask
 * changes.
 */
#include "engine/draw/Image.h"

#include <array>
#include <cmath>

#include "engine/Ui.h"
#include "engine/draw/Sprites.h"

namespace VL {
namespace {

const RegisterElement<Image> ELEMENT("image");
const RegisterComponent<Image> COMPONENT("Image");

constexpr int GLOW_COPIES = 12;

// Counterclockwise from the right: 0 gives (1, 0) and 0.25 gives (0, 1), which is up.
Vec2 Direction(float turns) { return {std::cos(turns * 2 * PI), std::sin(turns * 2 * PI)}; }

// Multiplies the picture's alpha by the mask's, working out for each picture pixel where it falls
// in the mask. Offsets are shares of the picture, positive to the right and up. A scale of 2
// enlarges the mask: the picture's left edge then reads it at -0.5 / 2 + 0.5 = 0.25.
Bitmap Masked(const Sprite& picture, const Sprite& mask, Vec2 offset, Vec2 scale) {
  Bitmap bitmap = picture.GetTexture()->CopyPixels();
  const Bitmap stencil = mask.GetTexture()->CopyPixels();
  const Sprite::Region from = picture.GetRegion(), to = mask.GetRegion();
  for (int y = 0; y < bitmap.height; ++y) {
    const float v = ((y + 0.5f - from.y) / from.height - 0.5f + offset.y) / scale.y + 0.5f;
    for (int x = 0; x < bitmap.width; ++x) {
      const float u = ((x + 0.5f - from.x) / from.width - 0.5f - offset.x) / scale.x + 0.5f;
      const Vec2 at{to.x + u * to.width, to.y + v * to.height};
      const bool isInside =
          Rect{0, 0, 1, 1}.Contains({u, v}) && Rect{0, 0, 1.0f * stencil.width, 1.0f * stencil.height}.Contains(at);
      uint8_t& alpha = bitmap.At(x, y).a;
      alpha = isInside ? alpha * stencil.At(static_cast<int>(at.x), static_cast<int>(at.y)).a / 255 : 0;
    }
  }
  return bitmap;
}

}  // namespace

void Image::Configure(Attributes& attributes) {
  Graphic::Configure(attributes);
  attributes("borderScale", _borderScale)("fillAmount", _fillAmount)("clockwise", _clockwise);
  attributes("fit", _fit, {{"stretch", ImageFit::Stretch}, {"contain", ImageFit::Contain}, {"cover", ImageFit::Cover}});
  attributes("fillFrom", _fillFrom,
             {{"left", FillFrom::Left},
              {"right", FillFrom::Right},
              {"bottom", FillFrom::Bottom},
              {"top", FillFrom::Top},
              {"radial-top", FillFrom::RadialTop},
              {"radial-right", FillFrom::RadialRight},
              {"radial-bottom", FillFrom::RadialBottom},
              {"radial-left", FillFrom::RadialLeft}});
  _widthFollowsHeight = attributes.Has("height") && !attributes.Has("width");
  // Without a sprite these make a plain box. Loading one below clears the flag, and the colour
  // then only tints.
  _isSolid = attributes.Has("color") || attributes.Has("gradient");
  if (const auto path = attributes.Find("sprite")) LoadSprite(*path);
}

LayoutWish Image::Measure(Axis axis) {
  if (!_sprite) return {};
  const Vec2 native = _sprite->Size();
  const Axis given = _widthFollowsHeight ? Axis::Y : Axis::X;
  // A sprite of 200 by 100 in a node 50 wide gives a zoom of 0.25 and a preferred height of 25.
  const float zoom = GetNode().Size()[given] / native[given];
  return {.preferred = native[axis] * (axis != given && !IsSliced() && zoom > 0 ? zoom : 1)};
}

void Image::SetSprite(SpritePtr sprite) {
  if (sprite == _sprite && !_isSolid) return;
  _sprite = std::move(sprite);
  _isSolid = false;
  _maskedTexture.reset();
  SetMeshDirty();
  GetNode().InvalidateLayout();
}

void Image::LoadSprite(std::string_view path) { SetSprite(Sprites::Inst().Load(path)); }

void Image::SetSolid(Color color) {
  SetSprite(nullptr);
  SetColor(color);
  // Set last, because `SetSprite` clears it.
  ChangeLook(_isSolid, true);
}

void Image::SetNativeSize() {
  if (_sprite) GetNode().SetSize(_sprite->Size());
}

void Image::SetFillAmount(float amount) { ChangeLook(_fillAmount, amount > 0 ? std::min(amount, 1.0f) : 0); }

void Image::SetFillFrom(FillFrom from, bool clockwise) {
  ChangeLook(_fillFrom, from);
  ChangeLook(_clockwise, clockwise);
}

void Image::SetGlow(Color color, float radius) {
  ChangeLook(_glowColor, color);
  ChangeLook(_glowRadius, radius);
}

void Image::SetAlphaMask(SpritePtr mask, Vec2 offset, Vec2 scale) {
  _alphaMask = {std::move(mask), offset, scale};
  _maskedTexture.reset();
  SetMeshDirty();
}

void Image::BuildMesh(Mesh& mesh) {
  const Rect box = DrawnBox();
  if ((!_sprite && !_isSolid) || box.IsEmpty() || _fillAmount <= 0) return;
  if (_sprite && _glowRadius > 0 && _glowColor.a > 0) AddGlow(mesh, box);
  // Marks where the picture begins, so that the gradient leaves the glow alone.
  const size_t first = mesh.Vertices().size();
  mesh.Use(_sprite ? DrawnTexture() : nullptr, GetBlend(), DarkTint());
  AddPicture(mesh, box, GetColor());
  ApplyGradient(mesh, first, box);
  if (_fillAmount < 1) CutToFill(mesh, box);
}

Rect Image::DrawnBox() const {
  const Rect box = GetNode().LocalRect();
  if (!_sprite || _fit != ImageFit::Contain) return box;
  const Vec2 native = _sprite->Size();
  // The smaller ratio fits both ways: 50 by 50 in a box of 200 by 100 is doubled, not quadrupled.
  const Vec2 size = native * std::min(box.width / native.x, box.height / native.y);
  return Rect::Between(box.Center() - size / 2, box.Center() + size / 2);
}

const TexturePtr& Image::DrawnTexture() {
  const TexturePtr& texture = _sprite->GetTexture();
  if (!_alphaMask.sprite) return texture;
  if (!_maskedTexture) {
    // Has the size of the sprite's texture, so that the same UVs fit. The lambda captures copies
    // of the sprite pointer and the mask, so it does not depend on this image.
    _maskedTexture = std::make_shared<Texture>(
        texture->Width(), texture->Height(),
        [sprite = _sprite, mask = _alphaMask] { return Masked(*sprite, *mask.sprite, mask.offset, mask.scale); });
  }
  return _maskedTexture;
}

void Image::AddPicture(Mesh& mesh, const Rect& box, Color color) const {
  if (IsSliced()) return AddSlices(mesh, box, color);
  UvBox uv = _sprite ? _sprite->Uv() : UvBox{};
  if (_sprite && _fit == ImageFit::Cover) {
    const Vec2 zoom{box.width / _sprite->Size().x, box.height / _sprite->Size().y};
    // Trims the axis with the smaller zoom: 100 by 100 in a box of 200 by 100 gives zooms of 2 and
    // 1, so a quarter is cut from both top and bottom.
    const Vec2 cut = (Vec2{1, 1} - zoom / std::max(zoom.x, zoom.y)) * Vec2{uv.right - uv.left, uv.bottom - uv.top} / 2;
    uv = {uv.left + cut.x, uv.top + cut.y, uv.right - cut.x, uv.bottom - cut.y};
  }
  mesh.AddBox(box.Min(), box.Max(), color, uv);
}

void Image::AddSlices(Mesh& mesh, const Rect& box, Color color) const {
  const Insets& border = _sprite->Border();
  // In a box too small for them, the corners shrink without losing their shape.
  float scale = _borderScale;
  for (Axis axis : {Axis::X, Axis::Y}) {
    // Borders of 20 and 20 in a box 30 wide bring a scale of 1 down to 0.75, which leaves corners
    // of 15 and no middle column.
    if (border.Total()[axis] > 0) scale = std::min(scale, box.Size()[axis] / border.Total()[axis]);
  }
  const Vec2 min = box.Min(), max = box.Max();
  const std::array xs{min.x, min.x + border.left * scale, max.x - border.right * scale, max.x};
  const std::array ys{max.y, max.y - border.top * scale, min.y + border.bottom * scale, min.y};
  const UvBox uv = _sprite->Uv();
  const Vec2 texel{1.0f / _sprite->GetTexture()->Width(), 1.0f / _sprite->GetTexture()->Height()};
  // The UVs use the unscaled border, so a shrunken corner still shows all of its picture.
  const std::array us{uv.left, uv.left + border.left * texel.x, uv.right - border.right * texel.x, uv.right};
  const std::array vs{uv.top, uv.top + border.top * texel.y, uv.bottom - border.bottom * texel.y, uv.bottom};
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      if (xs[column] >= xs[column + 1] || ys[row] <= ys[row + 1]) continue;
      mesh.AddBox({xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}, color,
                  {us[column], vs[row], us[column + 1], vs[row + 1]});
    }
  }
}

void Image::AddGlow(Mesh& mesh, const Rect& box) const {
  mesh.Use(_sprite->GetTexture()->Silhouette());
  // Two rings of 12 copies, at the full radius and at half, overlap to make the glow, so each gets
  // only 2 / 12 of its alpha.
  const Color faint = _glowColor.WithAlpha(_glowColor.a * Alpha() * 2 / GLOW_COPIES);
  for (float reach : {_glowRadius, _glowRadius / 2}) {
    for (int i = 0; i < GLOW_COPIES; ++i) {
      const Vec2 shift = Direction(static_cast<float>(i) / GLOW_COPIES) * reach;
      AddPicture(mesh, Rect::Between(box.Min() + shift, box.Max() + shift), faint);
    }
  }
}

void Image::CutToFill(Mesh& mesh, const Rect& box) const {
  const Mesh whole = std::exchange(mesh, {});
  if (_fillFrom < FillFrom::RadialTop) {
    const Axis axis = _fillFrom <= FillFrom::Right ? Axis::X : Axis::Y;
    const bool fromMin = _fillFrom == FillFrom::Left || _fillFrom == FillFrom::Bottom;
    // Filling 0.3 from the right of a box from 0 to 100 puts the line at 70 and keeps what is past
    // it.
    HalfPlane past{{}, Lerp(box.Min()[axis], box.Max()[axis], fromMin ? _fillAmount : 1 - _fillAmount)};
    past.normal[axis] = 1;
    return mesh.AddClipped(whole, std::array{fromMin ? past.Flipped() : past});
  }

  // A sector is only convex up to half a turn, so it is cut out in two halves.
  const float start = (1 - (static_cast<int>(_fillFrom) - static_cast<int>(FillFrom::RadialTop))) / 4.0f;
  // The sector runs counterclockwise from here, so a clockwise one starts at its far end: half
  // from the top goes from -0.25 (down) through the right to 0.25 (up).
  const float from = _clockwise ? start - _fillAmount : start;
  const auto hand = [&](float share) {
    // Stretched by the box's size, so that an eighth of a turn points at a corner whatever the
    // proportions.
    return HalfPlane::LeftOf(box.Center(), box.Center() + Direction(from + _fillAmount * share) * box.Size());
  };
  mesh.AddClipped(whole, std::array{hand(0), hand(0.5f).Flipped()});
  mesh.AddClipped(whole, std::array{hand(0.5f), hand(1).Flipped()});
}

}  // namespace VL
