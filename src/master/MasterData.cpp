/*
 * Keeps the newest file of each table in `_dbList` and turns a lookup's table and seat into
 * decoded rows. `Open` parses before `Adopt` stores, so damaged bytes throw while the earlier
 * version is still in place. `OpenFolder` stops at the first file it cannot read and leaves the
 * tables opened before it loaded.
 */
#include "master/MasterData.h"

#include "base/Files.h"
#include "base/Log.h"
#include "master/MasterTableFile.h"

namespace VL {

MasterData::MasterData() = default;
MasterData::~MasterData() = default;

void MasterData::Open(DBNames table, std::string bytes) {
  Adopt(table, MasterTableFile::Open(table, std::move(bytes)));
}

void MasterData::OpenFolder(const std::filesystem::path& folder) {
  for (const DBNames table : AllDBNames()) {
    const auto path = folder / FileNameOf(table);
    auto bytes = Files::Read(path);
    if (!bytes) throw MasterDataError("cannot read " + path.string());
    Open(table, std::move(*bytes));
  }
}

bool MasterData::IsLoaded(DBNames table) const { return _dbList.at(ToInt(table)) != nullptr; }

const MasterTableFile& MasterData::GetDatabase(DBNames table) const {
  if (IsLoaded(table)) return *_dbList[ToInt(table)];
  const std::string message = "not load => " + std::string(NameOf(table));
  LogError(message);
  throw MasterDataError(message);
}

void MasterData::Adopt(DBNames table, std::unique_ptr<MasterTableFile> file) {
  _dbList.at(ToInt(table)) = _files.emplace_back(std::move(file)).get();
}

void MasterData::CloseAll() { _dbList = {}; }

const MasterTableBase& MasterData::Decoded(DBNames table, std::optional<int> seat) const {
  const MasterTableFile& file = GetDatabase(table);
  const std::string key = MasterTableFile::KeyOf(table, seat);
  try {
    return file.GetTable(key);
  } catch (const MasterDataError& error) {
    // The hook runs only when the file does hold the key, so a seat that is simply absent throws
    // without reporting the table as unreadable.
    if (file.Has(key)) OnUnreadable(table);
    throw MasterDataError(key + ": " + error.what());
  }
}

}  // namespace VL
