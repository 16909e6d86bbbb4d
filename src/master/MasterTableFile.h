#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "master/DBNames.h"

namespace VL {

class MasterTableBase;

// An opened ".db" file: one or more tables under text keys. Each is decoded when it is first asked for.
class MasterTableFile {
 public:
  // Splits the file into its tables. Throws `MasterDataError` when it is damaged.
  static std::unique_ptr<MasterTableFile> Open(DBNames table, std::string bytes);

  // The bytes of a file that holds these arrays of records, by key.
  static std::string Write(const std::map<std::string, std::string>& tables);

  // The key of a table's rows, or of one seat of a talk table.
  static std::string KeyOf(DBNames table, std::optional<int> seat = std::nullopt);

  // A `MasterTable` of the file's record type. Throws when the key is missing or its rows cannot be read.
  const MasterTableBase& GetTable(std::string_view key) const;

  bool Has(std::string_view key) const { return _entries.contains(key); }

  // Throws when the table is missing or would not unpack. Builds no record.
  void Verify() const;

  ~MasterTableFile();

 private:
  struct Entry {
    std::string_view payload;
    mutable std::unique_ptr<const MasterTableBase> decoded;
  };

  MasterTableFile(DBNames table, std::string bytes);

  DBNames _table;
  std::string _bytes;
  std::map<std::string, Entry, std::less<>> _entries;
  mutable std::mutex _decoding;
};

}  // namespace VL
