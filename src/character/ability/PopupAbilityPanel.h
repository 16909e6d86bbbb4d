#pragma once

#include <vector>

#include "app/popup/PopupBaseFullScreen.h"
#include "character/Characters.h"
#include "character/ability/AbilityChoice.h"
#include "character/ability/PopupAbilityPanelTotalParam.h"

namespace VL {

class EffectButton;
class GridLayout;
class PartsAbilityLucky;
class PartsAbilityPanelSlot;
class ScrollView;
class Text;
struct StructAbilityPanelLock;
struct StructAbilityPanelStartPoint;

/// The board on which a character's ability points open cells. The server keeps the cells' states; this shows those in
/// the store, and adds up what the player picks. One board serves every character.
class PopupAbilityPanel : public PopupBaseFullScreen {
 public:
  static constexpr int SlotSize = 128;
  /// The lines and columns of the largest board.
  static constexpr int SIDE = 9;

  static Ref<PopupAbilityPanel> Create() { return Popup::Create<PopupAbilityPanel>(); }

  /// Builds the cells over the next frames, unless it has them.
  void Prepare();
  bool IsInit() const { return _slots.size() == SIDE * SIDE; }
  bool IsOpen() const override { return IsInit() && PopupBaseFullScreen::IsOpen(); }

  /// The store must hold this character's cells. `updateCharaAction` runs when the player leaves the board.
  void SetCharacterID(int characterID, Action<> updateCharaAction);
  void CallOpenPopup(Action<> openCompleteAction = {}) override;

 private:
  void Bind(Binder& children) override;
  CharacterPtr Character() const;

  // PopupAbilityPanel.cpp: the board.
  Task BuildSlots();
  void ShowWindow(bool isShown);
  void Reload();
  void FillBoard();
  void FillSlot(PartsAbilityPanelSlot& slot, const StructAbilityPanelEffect& effect);
  void LookAtStart(const StructAbilityPanelStartPoint& start);
  int GetLockConditionID(int x, int y) const;
  void ToggleZoom();
  void OpenTotals();
  void Leave();

  // PopupAbilityPanelChoice.cpp: picking and opening cells.
  void UpdateSlot(PartsAbilityPanelSlot& slot);
  int ToggleSlot(PartsAbilityPanelSlot& slot);
  void ShowSlotInfo(PartsAbilityPanelSlot& slot, int cost);
  void ChooseAutomatically();
  int RestPoint() const { return _nowPoint - _choice.UsePoint(); }
  void UpdatePoint();
  void UpdatePanelNum();
  void OpenPointItems();
  void Confirm();
  void OnOpened(bool isLucky);

  Ref<ScrollView> _scroll;
  Ref<GridLayout> _grid;
  Ref<Node> _selectMark;
  Ref<Node> _infoPanel;
  Ref<Text> _infoName;
  Ref<Text> _infoDescription;
  Ref<Node> _infoPointGroup;
  Ref<Text> _infoPoint;
  Ref<Node> _infoLockGroup;
  Ref<Text> _infoLockText;
  Ref<EffectButton> _okButton;
  Ref<Text> _nowPointText;
  Ref<Text> _restPointText;
  Ref<Node> _rankUpGroup;
  Ref<Text> _rankUpProgress;
  Ref<Node> _rankUpCountGroup;
  Ref<Text> _rankUpCount;
  Ref<PartsAbilityLucky> _lucky;
  /// Line by line from the top.
  std::vector<Ref<PartsAbilityPanelSlot>> _slots;
  TaskHandle _building;

  const StructCharacter* _charaDB = nullptr;
  int _abilityPanelID = 0;
  std::vector<const StructAbilityPanelLock*> _panelLocks;
  PopupAbilityPanelTotalParam _totals;
  /// The cells that are open.
  int _totalNum = 0;
  /// The rank that those and the chosen ones reach.
  int _totalLvUpRank = 0;
  int _nowPoint = 0;
  AbilityChoice _choice;
  Action<> _updateCharaAction;
  bool _isZoom = true;
  Vec2 _isZoomPosition;
};

}  // namespace VL
