#pragma once

#include "app/popup/PopupBaseSpread.h"
#include "master/records/ExpeditionRecords.h"

namespace VL {

class EffectButton;

/// Everything that a party may bring back from a square, each thing once.
class PopupExpeditionInfo : public PopupBaseSpread {
 public:
  static Ref<PopupExpeditionInfo> Create() { return Popup::Create<PopupExpeditionInfo>(); }

  void Init(const Rows<StructExpeditionReturnReward>& rewards);
  /// Whether anything is listed.
  bool CreateDropItemView(const Rows<StructExpeditionReturnReward>& rewards);

 private:
  void Bind(Binder& children) override;
  void ShowAt(int position, int resourceType, int resourceID, int amount);

  Ref<EffectButton> _closeButton;
  Ref<Node> itemGridContent;
  Ref<Node> _dropNoneText;
};

}  // namespace VL
