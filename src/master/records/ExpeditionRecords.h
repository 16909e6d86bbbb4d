#pragma once

#include "master/records/MasterRecord.h"

namespace VL {

// clang-format off

// An expedition.
VL_MASTER_RECORD(StructExpedition,
  (int, id)
  (int, content_class_id)  // EContentClass
  (int, expedition_detail_id)
  (MasterText, expedition_title_name)
  (int, size)  // squares to a side, 3 to 5
  (int, party_extended_price_1)
  (int, party_extended_price_2)
  (int, party_extended_price_3)
  (int, banner_id)
  (int, bg_img_id)
  (int, release_type)
  (int, release_id)
  (MasterText, begin_at)
  (MasterText, end_at)
);

// One line of an expedition's map. Pattern ids are joined by "/".
VL_MASTER_RECORD(StructExpeditionSquare,
  (int, expedition_id)
  (int, square_no)  // the line, from 1
  (MasterText, expedition_square_pattern_id_1)
  (int, expedition_square_info_id_1)
  (MasterText, expedition_square_pattern_id_2)
  (int, expedition_square_info_id_2)
  (MasterText, expedition_square_pattern_id_3)
  (int, expedition_square_info_id_3)
  (MasterText, expedition_square_pattern_id_4)
  (int, expedition_square_info_id_4)
  (MasterText, expedition_square_pattern_id_5)
  (int, expedition_square_info_id_5)
);

// What a square takes and gives.
VL_MASTER_RECORD(StructExpeditionSquareInfo,
  (int, id)
  (int, expedition_id)
  (int, square_no)
  (MasterText, term)  // hours
  (int, difficulty)
  (int, difficulty_disp)
  (int, exp)
  (int, return_reward_id)
  (MasterText, draw_count_2)
  (MasterText, draw_count_4)
  (MasterText, draw_count_6)
  (MasterText, draw_count_8)
  (int, resource_type)
  (int, resource_id)
  (int, amount)
);

// The kind of a square, or a bonus on it.
VL_MASTER_RECORD(StructExpeditionSquarePattern,
  (int, id)
  (int, effect_id)  // EExpeditionSquarePatternType
  (int, effect_value)
);

// A marked square of a map.
VL_MASTER_RECORD(StructExpeditionStartPoint,
  (int, expedition_id)
  (int, category)  // 2 marks the start
  (int, x)
  (int, y)
);

// clang-format on

// Something that a party may bring back. How many and how often are the server's to decide and are not published:
// `amount` and `rate` are not columns, and stay 0 in a record read from the file.
struct StructExpeditionReturnReward {
  int return_reward_id{};
  int resource_type{};
  int resource_id{};
  int amount{};
  int rate{};

  template <class Row, class Visitor>
  static void EachColumn(Row& row, Visitor& visit) {
    visit("return_reward_id", row.return_reward_id);
    visit("resource_type", row.resource_type);
    visit("resource_id", row.resource_id);
  }
};

}  // namespace VL
