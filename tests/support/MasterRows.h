#pragma once

#include <string_view>

#include "master/DBManager.h"

// Master data for tests, without a server:
//
//   DBManager master;
//   LoadSampleGame(master);  // or LoadEmptyTables(master)
//   SetRows(master, DBNames::m_item, R"([{"id": 1, "name": "薬草"}])");
namespace VL {

// Needs the `content` target to have been built.
void LoadSampleGame(MasterData& master);
void LoadEmptyTables(MasterData& master);

// Replaces a table's rows. They are written as in sandbox/content/master/.
void SetRows(MasterData& master, DBNames table, std::string_view json);
// The bytes of a table file with those rows.
std::string TableFile(DBNames table, std::string_view json);

}  // namespace VL
