#pragma once

#include <optional>
#include <vector>

#include "engine/core/Engine.h"

/// The draw that the gacha screens pass between them: the top screen sets it before a draw, the result screen draws
/// again with it, and an undecided draw that the server still holds comes to the result screen through it. It lasts
/// for the run.
class GachaParam : public VL::Service {
 public:
  static GachaParam& Inst() { return VL::Engine::Inst().Use<GachaParam>(); }

  /// `rest` comes before `tab_id` here.
  void SetGachaParam(int gacha_id, int gacha_category, int gacha_type, int price, int num, int rest, int tab_id);
  void SetCharacters(std::vector<int> character_ids) { _character_ids = std::move(character_ids); }
  /// Forgets the undecided characters, and keeps the rest for the next draw.
  void Reset() { _character_ids.reset(); }

  int _gacha_id = 0;
  int _gacha_category = 0;
  int _gacha_type = 0;  ///< 1 stones, free ones first; 2 purchased stones only; 3 tickets.
  int _price = 0;
  int _num = 0;  ///< What a draw sends as its execution count.
  int _tab_id = 0;
  int _rest = 0;
  std::optional<std::vector<int>> _character_ids;
};
