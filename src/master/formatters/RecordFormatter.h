#pragma once

#include "master/formatters/MessagePackReader.h"
#include "master/formatters/MessagePackWriter.h"

namespace VL {

// The visitors that `EachColumn` is run with.
namespace ColumnVisitors {

struct Counter {
  template <class Value>
  void operator()(const char*, const Value&) {
    ++count;
  }

  std::size_t count = 0;
};

// Leaves the columns that a short row lacks at their defaults.
struct Reader {
  void operator()(const char*, int& column) {
    if (TakeItem()) column = reader.ReadInt32();
  }
  void operator()(const char*, float& column) {
    if (TakeItem()) column = reader.ReadFloat();
  }
  void operator()(const char*, MasterText& column) {
    if (TakeItem()) column = reader.ReadText();
  }
  bool TakeItem() { return itemsLeft > 0 && itemsLeft--; }

  MessagePackReader& reader;
  std::size_t itemsLeft;
};

struct Writer {
  void operator()(const char*, int column) { writer.WriteInt32(column); }
  void operator()(const char*, float column) { writer.WriteFloat(column); }
  void operator()(const char*, const MasterText& column) { writer.WriteText(column); }

  MessagePackWriter& writer;
};

}  // namespace ColumnVisitors

// A record travels as an array of its columns, by position; nil is no record.
template <class Record>
struct RecordFormatter {
  // Fills a blank record. The caller has dealt with nil.
  static void Deserialize(MessagePackReader& reader, Record& row) {
    ColumnVisitors::Reader columns{reader, reader.ReadArrayHeader()};
    Record::EachColumn(row, columns);
    // Columns that a newer server has added.
    reader.Skip(columns.itemsLeft);
  }

  static void Serialize(MessagePackWriter& writer, const Record* row) {
    if (!row) return writer.WriteNil();
    ColumnVisitors::Counter counter;
    Record::EachColumn(*row, counter);
    writer.WriteArrayHeader(counter.count);
    ColumnVisitors::Writer columns{writer};
    Record::EachColumn(*row, columns);
  }
};

}  // namespace VL
