/*
 * Makes shop entries from a stock reply or from master records. The constructors for master
 * records all end in the Offer helpers, which set the ids and the price; the fields they don't
 * touch keep their defaults.
 */
#include "net/replies/shop_stocks.h"

#include "master/DBManager.h"
#include "player/records/FieldReader.h"

namespace VL {
namespace {

// `id` and `resource_id` get the same value, since an entry made here has no separate stock id.
void Offer(shop_stocks& stock, int id, int price) {
  stock.id = stock.resource_id = id;
  stock.price = price;
}

template <class Row>
void Offer(shop_stocks& stock, const Row* row, bool isSale) {
  // Without a row, the ids and the price stay 0. With id 30, price 500 and sale price 200, a sale
  // gives id 30 and price 200.
  if (row) Offer(stock, row->id, isSale ? row->sale_price : row->price);
}

template <class Row>
void OfferEquipment(shop_stocks& stock, EItemCategory category, const Row& row, bool isSale) {
  stock.resource_type = ToInt(category);
  // Equipment made from its record sorts by its id. An entry made from a category and an id keeps
  // 0 here.
  stock.sort = row.id;
  Offer(stock, &row, isSale);
}

}  // namespace

shop_stocks::shop_stocks(const Json& context) {
  VL_READ_FIELDS(context, id, sale_class_id, sale_icon_id, town_trade_shop_top_id, sort, resource_type, resource_id,
                 price, amount, sale_limit_type, sale_limit_num, possession_num, begin_at, end_at, is_new);
  // Set before the optional read: a map without the key means no limit, which the default of 0
  // would turn into nothing left.
  if (context.is_object()) rest_amount = -1;
  FieldReader(context).IfPresent("rest_amount", rest_amount);
}

shop_stocks::shop_stocks(const StructEquipmentWeapon& weapon, bool isSale) {
  OfferEquipment(*this, EItemCategory::EQUIPMENT_WEAPON, weapon, isSale);
}

shop_stocks::shop_stocks(const StructEquipmentArmor& armor, bool isSale) {
  OfferEquipment(*this, EItemCategory::EQUIPMENT_ARMOR, armor, isSale);
}

shop_stocks::shop_stocks(const StructEquipmentAccessory& accessory, bool isSale) {
  OfferEquipment(*this, EItemCategory::EQUIPMENT_ACCESSORY, accessory, isSale);
}

// Uses only the material's id; the price comes from the item record that the lookup finds.
shop_stocks::shop_stocks(const StructEquipmentMaterial& material, bool isSale)
    : shop_stocks(EItemCategory::MATERIAL, material.material_id, isSale) {}

shop_stocks::shop_stocks(const StructEquipmentMake& recipe) : resource_type(ToInt(EItemCategory::MATERIAL)) {
  // Both ids are the recipe's own, not those of a material, and the price is what the recipe
  // costs.
  Offer(*this, recipe.id, recipe.price);
}

// The category is stored before the lookup, so it remains when no row is found or the switch has
// no case for it.
shop_stocks::shop_stocks(EItemCategory category, int itemId, bool isSale) : resource_type(ToInt(category)) {
  switch (category) {
    case EItemCategory::MATERIAL: Offer(*this, DBManager::Inst().GetItemMaterial_ID(itemId), isSale); break;
    case EItemCategory::EQUIPMENT_WEAPON: Offer(*this, DBManager::Inst().GetEquipmentWeapon_ID(itemId), isSale); break;
    case EItemCategory::EQUIPMENT_ARMOR: Offer(*this, DBManager::Inst().GetEquipmentArmor_ID(itemId), isSale); break;
    case EItemCategory::EQUIPMENT_ACCESSORY:
      Offer(*this, DBManager::Inst().GetEquipmentAccessory_ID(itemId), isSale);
      break;
    case EItemCategory::NORMAL_ITEM:
      // This kind of item has one price here, so `isSale` makes no difference.
      if (const auto* item = DBManager::Inst().GetItem_ID(itemId)) Offer(*this, item->id, item->price);
      break;
    default: break;
  }
}

}  // namespace VL
