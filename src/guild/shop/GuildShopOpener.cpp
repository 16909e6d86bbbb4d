// The guild settings' shop button: the shop opens with the guild's coins and what the server offers now.

#include "app/screen/MVPManager.h"
#include "base/DictionaryExtension.h"
#include "guild/GuildOpeners.h"
#include "guild/shop/PopupGuildTopGuildShop.h"
#include "net/APIManager.h"

namespace VL {
namespace {

void OpenShop(const Json& reply) {
  int point = 0;
  std::vector<shop_stocks> stocks;
  if (reply.is_object()) {
    if (const auto guild = SafeLoad<JsonMap>(reply, "guild")) point = SafeLoad<int>(*guild, "point");
    for (const Json& stock : SafeLoad<JsonList>(reply, "shop_stocks")) stocks.emplace_back(stock);
  }
  const Ref<PopupGuildTopGuildShop> shop = PopupGuildTopGuildShop::Create();
  shop->Init(point, std::move(stocks));
  shop->CallOpenPopup();
}

const GuildOpeners::Register SHOP(GuildOpener::GuildShop, [](const GuildOpeners::Request&) {
  APIManager::Inst().SendGuildShopTopApi().Then(&MVPManager::Inst(), OpenShop);
});

}  // namespace
}  // namespace VL
