#pragma once

#include <optional>
#include <vector>

#include "app/screen/BModel.h"
#include "net/replies/EventHomeIndex.h"

namespace VL {

class Node;

class MypageModel : public BModel {
 public:
  /// `param` is the home reply, as `Json`. Without one the last reply is shown again.
  void SetData(bool first, const ScreenContext& param) override;
  void Dispose() override { _load.Stop(); }

  /// The guild has an opponent, and the player takes part.
  bool IsInMatchedBattle() const { return eventHomeIndex.is_matching && eventHomeIndex.is_battle_member; }

  /// Both lists of banners are in the order of their priority.
  API::EventHomeIndex eventHomeIndex;
  /// The account's first visit, on which the player is offered a transfer ID.
  bool _isTransfer = false;
  /// Granted, but not presented yet. The server tells of each only once, perhaps while the screen is hidden.
  std::vector<API::EventHomeIndex::LoginBonuse> loginBonuses;
  std::vector<Ref<Node>> savePopup;

 private:
  Task LoadTables(Action<> then);
  void TakeReply(API::EventHomeIndex reply);
  void ReportFirstVisits();

  TaskHandle _load;
};

}  // namespace VL
