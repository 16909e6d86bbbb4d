#pragma once

#include <string>
#include <string_view>

/// Message digests, as lower-case hexadecimal text.
namespace VL::Digest {

std::string Sha256(std::string_view bytes);
std::string Md5(std::string_view bytes);

}  // namespace VL::Digest
