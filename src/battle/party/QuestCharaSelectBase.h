#pragma once

#include <vector>

#include "battle/party/PartsQuestCharacter.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "player/combat/Roster.h"

namespace VL {

class Combatants;
class Image;
class PartsQuestCharaDetail;
class ScrollView;

/// The party panel of the battle and of the step map: a front row of main members and a back row of sub members.
///
/// `<QuestCharaSelectBase id/>` is 750 by 190 and shows the front row. Its other layouts reach upward from there.
class QuestCharaSelectBase : public Component {
 public:
  using SortAction = PartsQuestCharacter::SortAction;

  /// Builds both rows, reusing the cards that are there.
  void Init(const SortAction& sortAction, const Roster& mainMembers, const Roster& subMembers);

  /// Of either row; empty if there is none.
  Ref<PartsQuestCharacter> FindCard(int partyId) const;
  std::vector<Ref<PartsQuestCharacter>> GetCards(bool isMainChara) const;
  void UpdateHP(bool isMainChara, int partyId, int hp, int maxHp);
  void UpdateStGauge(bool isMainChara, int partyId, float stRate);
  void SetStatusIcon(bool isMainChara, const CombatantPtr& member);

  // The selection. With `isMaskChange` the cards' frames follow it.
  /// Party ids, in card order.
  std::vector<int> GetSelectMainCharacter() const { return GetSelected(true); }
  std::vector<int> GetSelectSubCharacter() const { return GetSelected(false); }
  /// The card of `excludedId` is deselected instead.
  void SetMainSelectcharacterAll(bool isSelect, bool isMaskChange, int excludedId = -1);
  void SetSubSelectcharacterAll(bool isSelect, bool isMaskChange);
  void SetMainSelectcharacterSingle(bool isSelect, int partyId);
  void SetAllSelectcharacterSingle(bool isMainChara, bool isSelect, int partyId);
  void ClearGrayOut();
  /// Makes guests tappable, or greys them out.
  void SetGuestCharacterCollisionAll(bool isActive);
  void SetRemoveCharacterButton();
  /// Either cover keeps touches from the cards.
  void SetSelectCover(bool isShown);
  void SetSelectBlackCover(bool isShown);

  // What a tap on a card does. Each lasts until `SetRemoveCharacterButton`.
  /// Selects that card alone in the front row.
  void SelectInBattle(const Action<>& action);
  /// Selects that card alone in both rows.
  void SelectInStep(const Action<>& action);
  /// Lifts the given members above the black cover for one pick. The caller hides the cover afterwards.
  void SelectChainCharacter(const std::vector<int>& partyIds, const Action<>& action);
  /// Greys out those whom the item cannot help. Without a battle it goes by the stored quest progress.
  void SetItemTarget(int itemId, const Combatants* battle = nullptr);
  /// Two taps exchange two members, which is reported to the sort action.
  void SetPartyChangeCharacterButton();

  /// Has a long press on a card of that row open the member's detail panel.
  void SetSearchAction(const Roster& members, bool isMainChara, bool isVerticalAllChara, const Action<>& onOpen,
                       const Action<>& onClose);
  /// Drops the detail panel without its close callback.
  void ClosePopupStatus();

  // Layouts.
  /// Both rows side by side, in a view that scrolls.
  void OpenHorizontalScrollWindow();
  void CloseHorizontalScrollWindow();
  /// The front row raised, under the black cover.
  void OpenVerticalMainWindow(float rise, bool isOpenSelectReset);
  void CloseVerticalMainWindow();
  /// The back row above the front row.
  void OpenVerticalSubWindow();
  void CloseVerticalSubWindow();
  /// Both rows side by side, raised by 250, under the black cover.
  void OpenVerticalAllWindow();
  void CloseVerticalAllWindow();

  bool isVertical = false;
  bool isHorizontal = false;
  bool isMainVertical = false;

 protected:
  void Bind(Binder& children) override;

 private:
  using Card = Ref<PartsQuestCharacter>;

  struct Row {
    Ref<Node> window;
    Ref<Node> content;
    /// Follows the cards of a row that is not full.
    Ref<Node> empty;
    Ref<Image> cover;
  };

  const Row& RowOf(bool isMainChara) const { return isMainChara ? _main : _sub; }
  std::vector<Card> AllCards() const;
  Card FindCard(bool isMainChara, int partyId) const;
  std::vector<int> GetSelected(bool isMainChara) const;
  void CreateCharaList(const Roster& members, bool isSubCharactor, const SortAction& sortAction);
  static void CreateCharacterBG(size_t memberCount, const Row& row);
  void ShowCovers(bool isShown, Color color);
  void DropChainCopies();

  void TapForSwap(const Card& card, bool isSelect);
  void PickFirst(const Card& card);
  void Exchange(PartsQuestCharacter& first, PartsQuestCharacter& second);
  void UngreyMainMembers();
  void OpenDetail(const QuestCharacterParam& member, bool isVerticalAllChara, const Action<>& onClose);

  void PutAtRest(const Row& row);
  /// How far above its resting place the topmost row is, or is going.
  float RaisedHeight() const;

  Row _main;
  Row _sub;
  Ref<ScrollView> _horizontalWindow;
  Ref<PartsQuestCharaDetail> _partsQuestCharaDetail;
  Card _firstPick;
  std::vector<Card> _chainCopies;
  float _mainRise = 0;
};

}  // namespace VL
