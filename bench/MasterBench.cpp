/*
 * Compares two decoders on identical input. Each benchmark builds its bytes through the same
 * function before its timed loop, so encoding is not measured. One hands the bytes to TableFormat;
 * the other unpacks them into a tree of msgpack objects and then fills the structs column by
 * column. Both count rows as processed items, so their rates can be compared directly.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <msgpack.hpp>

#include "master/MasterTable.h"
#include "master/formatters/RecordFormatter.h"
#include "master/formatters/TableFormat.h"
#include "master/records/ItemRecords.h"

// Decodes one table of 100,000 weapons into the same structs, with our codec and with msgpack-cxx.
namespace VL {
namespace {

constexpr int ROWS = 100'000;

// The header announces ROWS records, so the loop must write exactly that many. Names differ from
// row to row while the description repeats, and both are multi-byte text.
std::string WeaponTable() {
  MessagePackWriter writer;
  writer.WriteArrayHeader(ROWS);
  for (int id = 0; id < ROWS; ++id) {
    const StructEquipmentWeapon weapon{.id = id,
                                       .illust_id = 1000 + id % 7000,
                                       .category = id % 7,
                                       .rarity = id % 5,
                                       .name = fmt::format("潮剣マレア+{}", id),
                                       .description = "深い海の力を宿す剣。耳を寄せると波の音がする。",
                                       .attack = id % 500,
                                       .magic_attack = id % 90,
                                       .element = 33,
                                       .element_value = -15,
                                       .price = id * 20,
                                       .sale_price = id * 2};
    RecordFormatter<StructEquipmentWeapon>::Serialize(writer, &weapon);
  }
  return writer.Bytes();
}

void DecodeOurs(benchmark::State& state) {
  const std::string bytes = WeaponTable();
  for (auto _ : state) benchmark::DoNotOptimize(TableFormat::Of(DBNames::m_equipment_weapon).Decode(bytes));
  state.SetItemsProcessed(state.iterations() * ROWS);
}

// Visitor for EachColumn that takes the next array item on each call. Columns are matched by
// position alone, so the visiting order must be the order in which they were serialized, and a row
// needs an item for every column visited.
struct ObjectColumns {
  void operator()(const char*, int& column) { column = (item++)->as<int>(); }
  void operator()(const char*, MasterText& column) { column = (item++)->as<std::string>(); }

  const msgpack::object* item;
};

void DecodeWithLibrary(benchmark::State& state) {
  const std::string bytes = WeaponTable();
  // Lets the library point into the bytes instead of copying each text twice.
  const auto borrow = [](msgpack::type::object_type, std::size_t, void*) { return true; };
  for (auto _ : state) {
    // The objects may point into the bytes, which therefore have to outlive the table.
    const msgpack::object_handle table = msgpack::unpack(bytes.data(), bytes.size(), borrow);
    std::vector<StructEquipmentWeapon> rows(table->via.array.size);
    for (std::size_t index = 0; index < rows.size(); ++index) {
      ObjectColumns columns{table->via.array.ptr[index].via.array.ptr};
      StructEquipmentWeapon::EachColumn(rows[index], columns);
    }
    benchmark::DoNotOptimize(rows);
  }
  state.SetItemsProcessed(state.iterations() * ROWS);
}

BENCHMARK(DecodeOurs)->Name("MasterDecode/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeWithLibrary)->Name("MasterDecode/msgpack")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace VL
