/*
 * Opens master tables from the built content or from JSON, which TableFile first turns into the
 * bytes of a table file, so that test rows are read as real ones are.
 */
#include "tests/support/MasterRows.h"

#include "base/Files.h"
#include "tools/pack/master/TableBuilder.h"

namespace VL {

void LoadSampleGame(MasterData& master) { master.OpenFolder(Files::InstallFolder() / "content/master"); }

void LoadEmptyTables(MasterData& master) {
  for (const DBNames table : AllDBNames()) SetRows(master, table, "[]");
}

void SetRows(MasterData& master, DBNames table, std::string_view json) { master.Open(table, TableFile(table, json)); }

std::string TableFile(DBNames table, std::string_view json) {
  Pack::TableBuilder builder(table);
  builder.Add(Json::parse(json), "the test's rows");
  return builder.Bytes();
}

}  // namespace VL
