#pragma once

#include <vector>

#include "app/screen/BView.h"

namespace VL {

class EffectButton;
class ExpeditionTopModel;
class Node;
class PartsExpeditionAddress;
class TabData;

/// The expeditions as banner rows on two tabs: the main ones, and all others. A row carries the flags of the parties
/// that are away on it.
class ExpeditionTopView : public BView {
 public:
  struct Top {
    Ref<Node> obj;
    Ref<Node> scrollContent;
    Ref<TabData> mainTab;
    Ref<TabData> eventTab;
  };

  void Bind(Binder& children) override;
  void SetData(const ExpeditionTopModel& model);
  void SetTop();

 private:
  void SelectTab(bool isMain);
  void OpenParty();
  void OnSelect(int expedition_id);

  Top _top;
  Ref<EffectButton> _partyButton;
  std::vector<Ref<PartsExpeditionAddress>> _addresses;
  bool isMainExpedition = true;
};

}  // namespace VL
