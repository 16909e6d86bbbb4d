#pragma once

#include <utility>
#include <vector>

#include "base/Json.h"
#include "player/records/CharacterRecords.h"

namespace VL::Sandbox {

struct Call;

/// One character's ability board. The account keeps only the open cells ("opened_ability_cells"); the start and their
/// neighbours can be opened, unless a lock asks for more open cells first.
class AbilityBoard {
 public:
  using Status = EAbilityPanelStatus;
  /// Column and line, from 1.
  using Place = std::pair<int, int>;

  /// Refuses a character whom the player lacks, or who has no board.
  AbilityBoard(Call& call, int characterId);

  int Id() const { return _control.at("ability_panel_id"); }
  /// Those within reach, as the replies send them.
  Json Cells() const;
  /// Opens cells for their price, and says whether luck opened more.
  bool Buy(const std::vector<Place>& places);

 private:
  Json& Character() const;
  bool IsOnBoard(Place place) const;
  bool IsOpen(Place place) const;
  int OpenCount() const;
  bool IsLocked(Place place) const;
  Status StatusAt(Place place) const;
  const Json& EffectAt(Place place) const;
  /// The learnt skill that an effect raises, or null.
  Json* SkillOf(const Json& effect) const;
  void Open(Place place);
  bool TryLuck(Place place);

  Call& _call;
  int _characterId;
  const Json& _master;
  const Json& _control;
  const Json& _start;
};

}  // namespace VL::Sandbox
