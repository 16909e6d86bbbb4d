/*
 * Collects rows from one or more JSON sources and writes them either as a binary table or as JSON.
 * Add brings each row into one form, checks its cells and stores them in the order of the table's
 * columns, so both writers can go by index alone and need no checks of their own. Rows are kept
 * sorted by number, so the sources' order does not show in a keyed table.
 */
#include "tools/pack/master/TableBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "master/MasterTableFile.h"
#include "master/formatters/MessagePackWriter.h"

namespace VL::Pack {
namespace {

using Type = TableFormat::Column::Type;

// In a seated table this cell goes to the row's `seat`, not among its values, and decides which
// list the row is written to.
constexpr char SEAT_COLUMN[] = "seat_no";
constexpr int FIRST_SEAT = 1;

bool Fits(const Json& value, Type type) {
  if (type == Type::TEXT) return value.is_string() || value.is_null();
  if (type == Type::FLOAT) return value.is_number();
  // Compared as a double, which holds both limits exactly, so 3000000000 is refused instead of
  // wrapping round. A number written as 3.0 is not an integer here.
  return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
         value.get<double>() <= std::numeric_limits<int>::max();
}

const Json& Checked(const std::string& column, const Json& value, Type type) {
  if (Fits(value, type)) return value;
  const char* wanted = type == Type::TEXT ? "a text" : type == Type::FLOAT ? "a number" : "a 32-bit integer";
  throw std::runtime_error(fmt::format("{} must be {}, not {}", column, wanted, value.dump()));
}

// A row's cells by column name, whichever way the row is written.
Json CellsOf(const Json& row, const Json& heading, Json cells) {
  if (row.is_object()) {
    // `cells` starts as a copy of the defaults, and the row's own cells replace them, even with
    // null.
    cells.update(row);
  } else if (row.is_array() && row.size() <= heading.size()) {
    // A short row leaves the other cells at their defaults: with columns id, name, rank and a
    // default rank of 1, the row [7, "A"] gets rank 1.
    for (std::size_t index = 0; index < row.size(); ++index) cells[heading[index].get<std::string>()] = row[index];
  } else {
    throw std::runtime_error("a row is an object, or an array no longer than \"columns\"");
  }
  return cells;
}

void WriteCell(MessagePackWriter& writer, const Json& value, Type type) {
  if (type == Type::INT) return writer.WriteInt32(value.get<int>());
  if (type == Type::FLOAT) return writer.WriteFloat(value.get<float>());
  writer.WriteText(value.is_null() ? MasterText() : value.get<std::string>());
}

}  // namespace

TableBuilder::TableBuilder(DBNames table)
    : _table(table), _format(TableFormat::Of(table)), _columns(_format.columns()) {}

void TableBuilder::Add(const Json& source, const std::string& origin) {
  // A bare array is taken as the rows. Any other bare value is wrapped too, then refused by the
  // check below.
  const Json sheet = source.is_object() ? source : Json{{"rows", source}};
  for (const auto& [part, value] : sheet.items()) {
    const bool isKnown =
        part == "defaults" ? value.is_object() : (part == "rows" || part == "columns") && value.is_array();
    if (!isKnown) throw std::runtime_error(fmt::format("{}: \"{}\" is unknown or malformed", origin, part));
  }
  const Json heading = sheet.value("columns", Json::array());
  const Json defaults = sheet.value("defaults", Json::object());
  int number = 0;
  for (const Json& row : sheet.value("rows", Json::array())) {
    const std::string where = fmt::format("{}, row {}", origin, ++number);
    try {
      AddRow(CellsOf(row, heading, defaults), where);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", where, error.what()));
    }
  }
}

void TableBuilder::AddRow(const Json& cells, const std::string& origin) {
  Row row{.origin = origin};
  // A cell that is given nowhere stays null for a text and 0 for a number.
  for (const auto& column : _columns) row.values.push_back(column.type == Type::TEXT ? Json() : Json(0));
  if (_format.isSeated) row.seat = FIRST_SEAT;
  for (const auto& [name, value] : cells.items()) {
    if (_format.isSeated && name == SEAT_COLUMN) {
      row.seat = Checked(name, value, Type::INT).get<int>();
    } else {
      // A name that the table lacks throws, so a misspelt column cannot be lost unnoticed.
      const std::size_t index = IndexOf(name);
      row.values[index] = Checked(name, value, _columns[index].type);
    }
  }
  Insert(std::move(row));
}

void TableBuilder::Insert(Row row) {
  // Rows are never removed, so without a key the size is the next free number. With a key, the
  // number must be unique across all seats, and two rows that leave it out clash at 0.
  const int place = _format.key.empty() ? static_cast<int>(_rows.size()) : row.values[IndexOf(_format.key)].get<int>();
  const auto [holder, isNew] = _rows.try_emplace(place, std::move(row));
  if (!isNew) throw std::runtime_error(fmt::format("{} {} is taken by {}", _format.key, place, holder->second.origin));
}

std::size_t TableBuilder::IndexOf(std::string_view column) const {
  const auto found = std::ranges::find(_columns, column, &TableFormat::Column::name);
  if (found == _columns.end()) throw std::runtime_error(fmt::format("{} has no column {}", NameOf(_table), column));
  return found - _columns.begin();
}

std::string TableBuilder::Bytes() const {
  std::map<std::optional<int>, std::vector<const Row*>> seats;
  // Gives an unseated table its one list even when it has no rows.
  if (!_format.isSeated) seats[std::nullopt];
  // Rows 1, 2 and 3 with seats 1, 2 and 1 become the lists [1, 3] and [2], each still in order of
  // `place`.
  for (const auto& [place, row] : _rows) seats[row.seat].push_back(&row);

  std::map<std::string, std::string> tables;
  for (const auto& [seat, rows] : seats) {
    MessagePackWriter writer;
    writer.WriteArrayHeader(rows.size());
    for (const Row* row : rows) {
      // Cells are written without names, so a reader must know the columns in this very order.
      writer.WriteArrayHeader(_columns.size());
      for (std::size_t index = 0; index < _columns.size(); ++index)
        WriteCell(writer, row->values[index], _columns[index].type);
    }
    tables[MasterTableFile::KeyOf(_table, seat)] = writer.Bytes();
  }
  return MasterTableFile::Write(tables);
}

Json TableBuilder::ToJson() const {
  Json rows = Json::array();
  for (const auto& [place, row] : _rows) {
    Json& cells = rows.emplace_back();
    for (std::size_t index = 0; index < _columns.size(); ++index) {
      const Json& value = row.values[index];
      // An unset text is null inside the builder but an empty string in the JSON.
      cells[std::string(_columns[index].name)] = value.is_null() ? Json("") : value;
    }
  }
  return rows;
}

}  // namespace VL::Pack
