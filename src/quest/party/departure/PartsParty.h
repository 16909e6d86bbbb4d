#pragma once

#include <array>
#include <vector>

#include "app/PartsBase.h"
#include "quest/PlayerInfo.h"

namespace VL {

class PartsCharaDetail;
class Text;

namespace API {
struct user_quest_party;
}

/// One page of the departure popup: a party's name and its members' cards.
class PartsParty : public PartsBase {
 public:
  void Init(const API::user_quest_party& questPartyData);
  void ResetCharacterDataView();
  void SwitchCharacterDataView();

 private:
  void Bind(Binder& children) override;

  Ref<Text> _name;
  /// The main slots, then the sub slots.
  std::array<Ref<Node>, PlayerInfo::MAX_MAIN_CHARA + PlayerInfo::MAX_SUB_CHARA> _characters;
  std::vector<Ref<PartsCharaDetail>> _characterDetails;
};

}  // namespace VL
