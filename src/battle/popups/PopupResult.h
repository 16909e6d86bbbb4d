#pragma once

#include <vector>

#include "app/popup/PopupBaseSpread.h"
#include "base/Json.h"

namespace VL {

class Image;
class PartsResultCharacter;
class QuestHaul;
class Text;

/// Concludes a won battle or an expedition: first the members' experience, then the rewards.
///
/// The reply's characters must not have reached the store yet: the cards read their old values, and then the popup
/// merges the new ones. `completeCB` runs after the second page, and is what closes the popup.
class PopupResult : public PopupBaseSpread {
 public:
  static Ref<PopupResult> Create() { return Popup::Create<PopupResult>(); }
  void InitQuest(const Json& param, Action<> completeCB);
  void InitExpedition(int party_id, const Json& param, Action<> completeCB);
  /// Ignores its arguments; once open, the cards start to run.
  void CallOpenPopup(Action<> openCompleteAction = {}, float duration = DURATION) override;

 private:
  enum class Type { Quest = 1, Expedition };
  enum Mode { ModeCharaSelect, ModeRewardItem, ModeRewardFinish };

  void Bind(Binder& children) override;
  void Init(Type type, const Json& param, Action<> completeCB);
  void SetMode();
  void CreateCharacterView();
  void ShowQuestParty();
  void ShowExpeditionParty();
  void AddCard(Node& grid, int position, int characterID, bool isGuest);
  void CreateItemView();

  Ref<Node> _characterWindow;
  Ref<Node> _topGrid;
  Ref<Node> _bottomGrid;
  Ref<Node> _noSubText;
  std::vector<Ref<Node>> _questHeaders;
  Ref<Node> _expeditionHeader;
  Ref<Image> _expeditionImage;
  Ref<Text> _expeditionText;
  Ref<Node> _rewardWindow;
  Ref<QuestHaul> _haul;

  Type _type = Type::Quest;
  int _mode = ModeCharaSelect;
  int _partyID = 0;
  Json _nextParam;
  Action<> _completeCB;
  std::vector<Ref<PartsResultCharacter>> _cards;
};

}  // namespace VL
