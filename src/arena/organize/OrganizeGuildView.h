#pragma once

#include <vector>

#include "app/screen/BView.h"

namespace VL {

class EffectButton;
class Image;
class Node;
class OrganizeGuildModel;
class PageScrollRectReuse;
class PageScrollTipsReuse;
class PartsGuildPartyLight;
class Text;

/// The organiser of the player's arena units: one unit to a page, with its three party cards. From here the player
/// renames the unit, chooses the party that goes to the arena, copies another unit over this one and disbands parties;
/// a card leads to the party's side, leader and editor.
class OrganizeGuildView : public BView {
 public:
  static constexpr int MaxUnitNum = 6;
  static constexpr int MaxPartyNum = 3;

  void Bind(Binder& children) override;
  void SetData(const OrganizeGuildModel& model);
  /// Shows unit `num` + 1.
  void UpdateUnit(int num);
  void SetSelect(bool isSelect);
  /// Whether the page shows the unit chosen for the arena.
  bool ChangeTipsSprite(int index) const;

  int ShownUnit() const { return _unitPageNum + 1; }
  bool IsSelecting() const { return _isSelect; }

 private:
  void ChooseParty(int partyId);
  void Rename();
  void Copy();
  void Disband();

  int _unitPageNum = -1;
  bool _isSelect = false;
  std::vector<Ref<PartsGuildPartyLight>> _partsGuildPartyLight;
  Ref<EffectButton> _selectButton;
  Ref<EffectButton> _disbandButton;
  Ref<EffectButton> _copyButton;
  Ref<PageScrollRectReuse> _scrollRect;
  Ref<PageScrollTipsReuse> _scrollTips;
  Ref<EffectButton> _returnButton;
  Ref<Node> _black;
  Ref<Image> _unitBG;
  Ref<Text> _unitTitleText;
  Ref<Node> _selectUnit;
  Ref<EffectButton> _unitTitleEditButton;
  Ref<Node> _unitBaseTrans;
};

}  // namespace VL
