#pragma once

#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "quest/PartsPool.h"

namespace VL {

class PartsItemIcon;
class Text;

/// An act's conditions and everything that it can drop.
class PopupActInfo : public PopupBaseSpread {
 public:
  struct Drop {
    int type;
    int id;

    bool operator==(const Drop&) const = default;
  };

  static Ref<PopupActInfo> Create() { return Popup::Create<PopupActInfo>(); }
  /// Each thing once, with a row of memory stones standing for all the stones that it can give.
  static std::vector<Drop> DropsOf(int questID);

  void Init(int questID);

 private:
  void Bind(Binder& children) override;

  Ref<Node> _itemGridContent;
  Ref<Node> _dropNoneText;
  Ref<Text> _playReleaseInfoText;
  Ref<Text> _conditionInfoText;
  PartsPool<PartsItemIcon> _icons{"PartsItemIcon"};
};

}  // namespace VL
