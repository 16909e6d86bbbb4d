#pragma once

#include <string>
#include <string_view>

#include "app/popup/PopupBaseSpread.h"
#include "app/screen/ScreenContext.h"
#include "quest/PartsPool.h"

namespace VL {

class PageScrollRect;
class PartsParty;
class PartsPartyItemSet;
class Text;

/// The departure: the player chooses a party and its supplies, and starts the quest.
class PopupParty : public PopupBaseSpread {
 public:
  static Ref<PopupParty> Create() { return Popup::Create<PopupParty>(); }

  /// Fills a page for each party.
  void InitPopupPartyData();
  /// Prepares the popup for one act. `focusQuestID` is the act to come back to from the organiser.
  void Init(std::string_view title, int questID, int chapter_id, int focusQuestID, int memoryStoneType);

 private:
  void Bind(Binder& children) override;
  void StepParty(int step);
  void OnPartyChanged();
  void InitLockInfo();
  void SetTotalBP();
  void ShowLockInfo();
  void EditParties();
  void QuestStartProcess();
  void ConfirmCost();
  void SendQuestStart();

  Ref<PageScrollRect> _partyScrollView;
  PartsPool<PartsParty> _partsPartyList{"PartsParty"};
  Ref<PartsPartyItemSet> _partsPartyItemSet;
  Ref<Text> _totalBP;
  Ref<EffectButton> _startButton;
  Ref<EffectButton> _lockButton;
  Ref<Node> _lockInfoBase;
  Ref<Text> _lockInfoText;

  std::string _title;
  int _questID = 0;
  /// The chapter map that the popup was opened from.
  QuestMenuContext _origin;
};

}  // namespace VL
