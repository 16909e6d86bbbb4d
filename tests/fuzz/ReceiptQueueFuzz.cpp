// Fuzzes: src/net/PurchasePipeline.cpp src/platform/CacheSystem.cpp

#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Files.h"
#include "net/PurchasePipeline.h"
#include "platform/CacheSystem.h"
#include "tests/fuzz/LocalFile.h"

// The receipts kept for a later report, as a damaged file may hold them. A file that does not read may hold a paid
// receipt, so its bytes must still be on the device afterwards, out of the way of the next save.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static VL::Fuzz::LocalFile device;
  const char* key = VL::PurchasePipeline::BillingPath;
  const std::filesystem::path file = VL::CacheSystem::ToPath(key);
  device.Plant(file, data, size);
  const std::string planted(data, data + size);

  const auto receipts = VL::PurchasePipeline::ReadKeptReceipts();
  if (VL::Files::Exists(file)) return 0;
  if (!receipts.empty()) std::abort();
  std::filesystem::path aside = file;
  aside += ".damaged-1";
  if (VL::Files::Read(aside) != planted) std::abort();
  return 0;
}
