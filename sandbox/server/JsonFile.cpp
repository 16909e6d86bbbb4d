/*
 * Stores whole JSON values as files and turns a failed parse or write into an exception.
 */
#include "sandbox/server/JsonFile.h"

#include <stdexcept>

#include "base/Files.h"

namespace VL::Sandbox {

Json ReadJsonFile(const std::filesystem::path& file) {
  // With exceptions off, the parser marks bad text as discarded, so the error below can name the
  // file.
  Json value = Json::parse(Files::Read(file).value_or(""), nullptr, false);
  if (value.is_discarded()) throw std::runtime_error("cannot read " + file.string());
  return value;
}

void WriteJsonFile(const std::filesystem::path& file, const Json& value) {
  if (!Files::Write(file, value.dump(1) + "\n", Files::Access::OWNER_ONLY)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace VL::Sandbox
