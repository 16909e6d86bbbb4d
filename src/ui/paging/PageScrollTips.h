#pragma once

#include <optional>
#include <string>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace VL {

class Pager;

/// `<pagedots pager="id">`: a dot for each page of a pager nearby. Attributes: `onTip` and `offTip`, the dots'
/// pictures.
class PageScrollTips : public Component {
 public:
  void SetTips(int now, int max);
  /// Makes the dots turn the pager to their page and then call `buttonAction` with it.
  void AddTipsButton(Action<int> buttonAction = {});

  void Configure(Attributes& attributes) override;
  void Bind(Binder& children) override;
  void Awake() override;

 protected:
  virtual SpritePtr SpriteOf(int page, bool isCurrent) const;

 private:
  void WireDots();

  std::string _pagerId;
  Ref<Pager> _pager;
  std::string _onTip = "Textures/ui/organize/banner_point_4";
  std::string _offTip = "Textures/ui/organize/banner_point_3";
  /// Set once the dots are buttons.
  std::optional<Action<int>> _buttonAction;
};

}  // namespace VL
