#pragma once

#include "master/records/MasterRecord.h"

namespace VL {

// clang-format off

// A sale window of the town.
VL_MASTER_RECORD(StructTownDate,
  (int, town_date_id)
  (int, town_type)  // ETownDate
  (MasterText, begin_at)
  (MasterText, end_at)
);

// An entry of the equipment or item shop. The server's reply says what is on sale.
VL_MASTER_RECORD(ShopStockRow,
  (int, id)
  (int, town_date_id)
  (int, sale_class_id)
  (int, sale_icon_id)
  (int, sort)
  (int, resource_type)
  (int, resource_id)
  (int, sale_rate)
  (int, sale_limit_type)  // EBuyLimitType
  (int, sale_limit_num)
  (int, release_type)
  (int, release_id)
);
using StructTownEquipmentShop = ShopStockRow;
using StructTownItemShop = ShopStockRow;

// An entry of the medal trade.
VL_MASTER_RECORD(StructTownTradeShop,
  (int, id)
  (int, town_trade_shop_top_id)
  (int, sort)
  (int, resource_type)
  (int, resource_id)
  (int, amount)
  (int, trade_limit_type)
  (int, trade_limit_num)
  (int, change_value)
  (int, release_type)
  (int, release_id)
  (MasterText, begin_at)
  (MasterText, end_at)
);

// The trade page of one medal.
VL_MASTER_RECORD(StructTownTradeShopTop,
  (int, id)
  (int, sort)
  (int, medal_id)
);

// A request of the bar.
VL_MASTER_RECORD(StructTownBar,
  (int, id)
  (int, bar_class_id)  // 1 a quest, otherwise an expedition
  (int, bar_class_value)  // the id of that quest or expedition
  (int, sort)
  (int, reward_money)
  (int, reward_medal)
  (int, resource_type)
  (int, resource_id)
  (int, amount)
  (int, release_type_1)
  (int, release_id_1)
  (int, release_type_2)
  (int, release_id_2)
);

// A product of a platform's store.
VL_MASTER_RECORD(BillingProduct,
  (int, id)
  (int, sort)
  (MasterText, product_id)
  (MasterText, test_product_id)
  (int, price)
  (MasterText, description)
  (int, amount_paid)
  (int, amount_free)
  (int, upper_limit)
  (int, illust_id)
  (int, sale_type)
  (MasterText, begin_at)
  (MasterText, end_at)
);
using StructBillingApple = BillingProduct;
using StructBillingGoogle = BillingProduct;

// A gacha. The server's reply says what can be drawn, so the tables below publish only their keys.
VL_MASTER_RECORD(StructGacha,
  (int, id)
  (int, gacha_category)
  (int, gacha_type)
  (MasterText, name)
  (MasterText, description)
  (int, price)
  (int, first_price)
  (int, draw_num)
  (int, executable_count_total)
  (int, resource_id)
);
VL_MASTER_RECORD(StructGachaBonus, (int, bonus_id));
VL_MASTER_RECORD(StructGachaBox, (int, box_id));
VL_MASTER_RECORD(StructGachaDetail, (int, gacha_id));
VL_MASTER_RECORD(StructGachaDrawRank, (int, draw_rank_id));
VL_MASTER_RECORD(StructGachaFeature, (int, gacha_detail_id));
VL_MASTER_RECORD(StructGachaTab, (int, gacha_detail_id));

// clang-format on

}  // namespace VL
