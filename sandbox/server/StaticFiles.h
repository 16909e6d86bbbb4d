#pragma once

#include <filesystem>
#include <string>

#include "engine/http/HttpMessage.h"

namespace VL::Sandbox {

/// Answers a GET for a master file, a package or a banner of the published content.
HttpResponse ServeFile(const std::filesystem::path& content, const std::string& path, const HttpHeaders& headers);

}  // namespace VL::Sandbox
