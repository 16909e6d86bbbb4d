#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace VL {

class Image;

/// A thing's picture on the frame of its rarity: `<PartsItemPicture id="picture" size="96" small="true"/>`.
class PartsItemPicture : public Component {
 public:
  void Show(std::string_view path, int rarity);
  /// An empty path leaves the frame bare.
  void SetPicture(std::string_view path);
  void SetRarity(int rarity);

 private:
  void Configure(Attributes& attributes) override;
  void Bind(Binder& children) override;

  Ref<Image> _frame;
  Ref<Image> _icon;
  bool _isSmall = false;
};

}  // namespace VL
