#pragma once

#include "app/PartsBase.h"

namespace VL {

class EffectButton;
class Image;
class Node;
class Text;

/// The banner row of one expedition: its title over a band of its landscape, and the flags of the parties on it.
class PartsExpeditionAddress : public PartsBase {
 public:
  static Ref<PartsExpeditionAddress> Create(Node& parent);

  /// Rows take successive bands of their pictures, so that a list of one landscape does not repeat itself.
  void Init(int index, int expedition_id, Action<int> callback);
  void SetParty(int party_id);

 private:
  void Bind(Binder& children) override;
  void SetBand(int index, int bgImageID);

  Ref<EffectButton> _button;
  Ref<Image> _maskBg;
  Ref<Node> _maskBgRect;
  Ref<Node> _grid;
  Ref<Image> _titleIcon;
  Ref<Text> _titleText;
};

}  // namespace VL
