/*
 * Keeps one run-time description for each master table and uses it to turn MessagePack bytes into
 * a typed table. `Of` picks the description by the enum's value; `Decode` then reads the row
 * count, has it checked, announces the size, allocates, and fills the table through the virtual
 * `ReadRow`. The check must stay ahead of the allocation, because the count comes from the bytes
 * themselves.
 */
#include "master/formatters/TableFormat.h"

#include <fmt/format.h>

#include <array>

#include "master/MasterDataError.h"
#include "master/MasterTable.h"
#include "master/Records.h"
#include "master/formatters/RecordFormatter.h"

namespace VL {
namespace {

using Column = TableFormat::Column;

// Far more than the largest table of a real game, and still little enough for a phone to hold.
constexpr std::size_t GREATEST_TABLE_MEMORY = 64 << 20;

struct ColumnLister {
  void operator()(const char* name, int) { columns.push_back({name, Column::Type::INT}); }
  void operator()(const char* name, float) { columns.push_back({name, Column::Type::FLOAT}); }
  void operator()(const char* name, const MasterText&) { columns.push_back({name, Column::Type::TEXT}); }

  std::vector<Column> columns;
};

template <class Record>
std::vector<Column> ColumnsOf() {
  // `EachColumn` walks an instance, so a blank record is made just to learn the names and types of
  // its columns.
  Record row;
  ColumnLister lister;
  Record::EachColumn(row, lister);
  return lister.columns;
}

template <class Record>
class ReadableTable final : public MasterTable<Record> {
 public:
  using MasterTable<Record>::MasterTable;

  void ReadRow(MessagePackReader& reader) override { RecordFormatter<Record>::Deserialize(reader, this->AddRow()); }
};

template <class Record>
MasterTableBase* NewTable(std::size_t capacity) {
  return new ReadableTable<Record>(capacity);
}

// `Of` indexes `FORMATS` by the enum's value, so the entries must stand in the order of `DBNames`.
#define VL_KEYED_FORMAT(name, Record, keyColumn) {NewTable<Record>, sizeof(Record), ColumnsOf<Record>, #keyColumn},
#define VL_PLAIN_FORMAT(name, Record) {NewTable<Record>, sizeof(Record), ColumnsOf<Record>},
#define VL_SEATED_FORMAT(name, Record) {NewTable<Record>, sizeof(Record), ColumnsOf<Record>, {}, true},
constexpr std::array<TableFormat, MASTER_TABLE_COUNT> FORMATS{
    {VL_MASTER_TABLES(VL_KEYED_FORMAT, VL_PLAIN_FORMAT, VL_SEATED_FORMAT)}};

}  // namespace

const TableFormat& TableFormat::Of(DBNames table) { return FORMATS.at(static_cast<std::size_t>(table)); }

std::unique_ptr<const MasterTableBase> TableFormat::Decode(std::string_view bytes) const {
  MessagePackReader reader(bytes);
  const std::size_t count = reader.ReadArrayHeader();
  CheckRowCount(count);
  if (beforeAllocation) beforeAllocation(count * recordSize);
  std::unique_ptr<MasterTableBase> table(newTable(count));
  for (std::size_t index = 0; index < count; ++index) {
    // A nil adds no row, so the table can end up shorter than the capacity it was made with.
    if (!reader.TryReadNil()) table->ReadRow(reader);
  }
  return table;
}

void TableFormat::CheckRowCount(std::size_t count) const {
  // Dividing the limit, not multiplying the count, keeps a huge count from overflowing. Records of
  // 64 bytes may number 67108864 / 64 = 1048576.
  if (count > GREATEST_TABLE_MEMORY / recordSize) {
    throw MasterDataError(fmt::format("a table states {} rows, more than it may hold", count));
  }
}

}  // namespace VL
