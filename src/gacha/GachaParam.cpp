/*
 * Stores a draw's parameters together; undecided characters are left as they were.
 */
#include "gacha/GachaParam.h"

void GachaParam::SetGachaParam(int gacha_id, int gacha_category, int gacha_type, int price, int num, int rest,
                               int tab_id) {
  _gacha_id = gacha_id;
  _gacha_category = gacha_category;
  _gacha_type = gacha_type;
  _price = price;
  _num = num;
  _rest = rest;
  _tab_id = tab_id;
}
