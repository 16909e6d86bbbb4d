#include "master/DBManager.h"
#include "master/MasterCache.h"
#include "tools/drive/Steps.h"

// The master tables of the running game.

namespace VL::Drive {
namespace {

// Cuts a table's cached file in half, as a failing disk might.
void DamageCachedTable(Words& words) {
  const auto table = FindDBName(words.Text("a table's name"));
  const auto bytes = table ? MasterCache::LoadDB(*table) : std::nullopt;
  if (!bytes) throw Failure("no such table is cached");
  MasterCache::SaveDB(*table, bytes->substr(0, bytes->size() / 2));
}

constexpr std::pair<std::string_view, void (*)(Words&)> TABLE_STEPS[] = {
    {"close", [](Words&) { DBManager::Inst().CloseAll(); }},
    {"damage", DamageCachedTable},
};

void ChangeTables(Session&, Words& words) {
  if (!DBManager::Exists()) throw Failure("the game is not running");
  words.OneOf(TABLE_STEPS)(words);
}

const RegisterSteps STEPS{{"tables", ChangeTables}};

}  // namespace
}  // namespace VL::Drive
