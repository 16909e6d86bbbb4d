#pragma once

#include <vector>

#include "app/screen/BView.h"
#include "master/Enums.h"

namespace VL {

class Image;
class Node;
class PartsTownTopShopButton;

/// The square of the town, with a large button for each facility.
class TownTopView : public BView {
 public:
  void Bind(Binder& children) override;
  void Init(BPresenter& presenter) override;
  /// Makes the buttons that are still missing, so that coming back adds none.
  void SetData();

 private:
  void OnSelectButton(ETownDate eTownDate);

  Ref<Image> _backGround;
  Ref<Node> _shopButtonGroup;
  std::vector<Ref<PartsTownTopShopButton>> _partsTownShopButtonList;
};

}  // namespace VL
