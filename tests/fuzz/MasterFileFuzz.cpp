// Fuzzes: src/master/formatters src/master/MasterTableFile.cpp

#include <cstdint>

#include "master/MasterDataError.h"
#include "master/MasterTableFile.h"

namespace {

void Read(VL::DBNames table, const std::string& bytes) {
  try {
    const auto file = VL::MasterTableFile::Open(table, bytes);
    for (const std::string& key : {VL::MasterTableFile::KeyOf(table), VL::MasterTableFile::KeyOf(table, 1)}) {
      if (file->Has(key)) file->GetTable(key);
    }
    file->Verify();
  } catch (const VL::MasterDataError&) {
  }
}

}  // namespace

// The first byte picks the table. The rest is tried as a whole file, and as the payload under the table's own key,
// which the fuzzer would be slow to spell.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto table = static_cast<VL::DBNames>(data[0] % VL::MASTER_TABLE_COUNT);
  const std::string bytes(data + 1, data + size);
  const std::string key = VL::MasterTableFile::KeyOf(table);
  Read(table, bytes);
  Read(table, std::string("\x91\x92\xd9") + static_cast<char>(key.size()) + key + bytes);
  return 0;
}
