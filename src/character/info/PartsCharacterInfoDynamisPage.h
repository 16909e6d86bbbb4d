#pragma once

#include "app/PartsBase.h"
#include "player/StatusCalclator.h"

namespace VL {

class Image;
class ScrollView;
class Text;
struct StructDynamis;

/// A character's second form: what it adds at the character's level, and the steps by which it grows.
class PartsCharacterInfoDynamisPage : public PartsBase {
 public:
  /// The character must have a dynamis.
  void Init(int characterID, int characterLv, int illustID);

 private:
  void Bind(Binder& children) override;
  void ShowBonuses(const StructDynamis& dynamis, const StatusCalclator::DynamisStatus& status);
  void ShowGrowth(const StructDynamis& dynamis, int characterLv);

  Ref<Text> _nameText;
  Ref<Image> _dynamisImage;
  Ref<Text> _dynamisGaugeValueText;
  Ref<Node> _growDataView;
  Ref<Node> _growList;
  Ref<ScrollView> _scroll;
};

}  // namespace VL
