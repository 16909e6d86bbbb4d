#pragma once

#include <map>
#include <vector>

#include "app/screen/BView.h"
#include "engine/core/Callback.h"
#include "player/records/user_quest_progress.h"

namespace VL {

class EffectButton;
class Image;
class LineTree;
class Node;
class PartsCharacter;
class PartsQuestItemSelectWindow;
class PartsStep;
class PopupEncountEnemy;
class PopupQuestReward;
class QuestCharaSelectBase;
class QuestStepMapParam;
class QuestStepModel;
class ScrollView;
class Text;

/// The step map with its top bar, and below it the party panel and the command bar.
class QuestStepView : public BView {
 public:
  /// The step that is asked for when none is left to go to.
  static constexpr int END_OF_ACT = -1;

  void Bind(Binder& children) override;
  void Init(BPresenter& presenter) override;

  // The map.
  void SetData(QuestStepModel& model);
  void ResetBackground();
  /// Shows which ways lead on from a step, and makes the first open one the default.
  void RouteOn(const QuestStepMapParam& root, int stepID);
  /// Marks the open successors of a step, and no other pin.
  void UpdateNextMarkIcon(int stepID);
  void UpadateMapIcon(int stepID);
  void Move(int next_step_id);
  void UpdateDropList();

  // Commands.
  /// Awaits the choice of the next step, or with `isDirect` asks for it at once. The callback hears the step once the
  /// server has agreed.
  void Command(Action<int> callback, bool isDirect);
  /// The callback runs when an item and its target have been chosen.
  void Command_Item(Action<> selectCharacterCallback);
  /// After a request has failed, lets the next button repeat it.
  void OfferRetry(Action<> retry);
  int GetUseItemData();
  std::vector<int> GetSelectCharacter() const;
  /// Fills the party panel, with each member's detail view.
  void InitPartyStatus();
  void PlayerItemViewDisable();
  void ResetWindow();
  void CloseSubWindow();

  // Popups, and the ways out.
  void CallItemPopup(const std::vector<API::user_quest_progress::Reward>& rewards, Action<> callback);
  void CallEnemyPopup(Action<int> callback);
  void CreateResultWindow(int contentID, int questID, bool isFirst);

 private:
  enum class BottomButtonType { ALL, ITEM, PARTY };
  enum class BottomCommand { None, Party, Item };

  struct MainView {
    Ref<ScrollView> mainViewScroll;
    Ref<Image> backGround;
    Ref<Node> stepBase;
    Ref<LineTree> lineTree;
  };
  struct Top {
    Ref<EffectButton> homeButton;
    Ref<EffectButton> rewardButton;
    Ref<Text> rewardText;
    Ref<Text> numberText;
    Ref<Text> titleText;
  };
  struct Bottom {
    BottomButtonType oldBottomButtonType = BottomButtonType::ALL;
    Ref<EffectButton> itemButton;
    Ref<EffectButton> partyButton;
    Ref<EffectButton> nextButton;
    Ref<EffectButton> retireButton;
  };

  static bool IsTutorialDone();

  void ShowTitle();
  void PlacePins();
  void DrawLines();
  void PlaceFigure();
  void FrameMap();
  int ColumnOf(int stepID) const;
  void ScrollTo(float position);

  void ButtonEnable(bool isEnable, BottomButtonType type);
  void Confirm();
  void SendNext(Action<int> callback);
  void ToggleItemWindow(Action<> selectCharacterCallback);
  void OpenItemWindow(Action<> selectCharaAction);
  void OnItemPicked(bool isChosen, const Action<>& selectCharaAction);
  void ToggleParty();
  void UpdateCharacterAction(bool isMainChara);
  void DeselectAll();

  void AskToRetire();
  void Retire();
  void LeaveAfterResult(int contentID, int questID, bool isFirst, int memoryStoneType);

  MainView _mainView;
  Top _top;
  Bottom _bottom;
  Ref<QuestCharaSelectBase> questCharaSelectBase;
  Ref<Node> _itemSelectWindowBase;
  Ref<PartsQuestItemSelectWindow> _itemSelectWindow;
  Ref<PopupEncountEnemy> _popupEncountEnemy;
  Ref<PopupQuestReward> _popupQuestReward;
  Ref<PartsCharacter> _character;
  std::map<int, Ref<PartsStep>> _partsStepDic;

  Ref<QuestStepModel> _model;
  int _selectStepID = END_OF_ACT;
  BottomCommand bottomCommand = BottomCommand::None;
  /// Sends the request that the flow waits for; empty while it waits for none.
  Action<> MoveNextAction;
};

}  // namespace VL
