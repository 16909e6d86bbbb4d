#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "master/DBNames.h"

// The table files on the device, byte for byte as they were downloaded, under enciphered names.
namespace VL::MasterCache {

std::filesystem::path PathOf(DBNames table);
std::optional<std::string> LoadDB(DBNames table);
bool SaveDB(DBNames table, std::string_view bytes);
void Remove(DBNames table);
// False when there is no cache folder.
bool Clear();

}  // namespace VL::MasterCache
