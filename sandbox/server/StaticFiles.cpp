/*
 * Serves files below a content folder over HTTP, with 304 for a client whose copy is still
 * current. The path is checked before the disk is touched, and the body is read only once the date
 * comparison has failed.
 */
#include "sandbox/server/StaticFiles.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "base/Files.h"

namespace VL::Sandbox {
namespace {

/// The content's other folders hold the server's own tables.
constexpr std::string_view PUBLIC_FOLDERS[] = {"/master/", "/data/", "/image/"};
// Reads back what ServeFile writes as Last-Modified, so the two patterns have to agree.
constexpr char HTTP_DATE[] = "%a, %d %b %Y %H:%M:%S GMT";

bool IsPublic(const std::string& path) {
  return std::ranges::any_of(PUBLIC_FOLDERS, [&](std::string_view folder) { return path.starts_with(folder); }) &&
         Files::IsSafeRelativePath(path.substr(1));
}

std::time_t ModifiedAt(const std::filesystem::path& file) {
  const auto time = std::chrono::file_clock::to_sys(std::filesystem::last_write_time(file));
  // HTTP dates have no fractions. A file changed at 10.7 s is announced as 10 and must compare
  // equal when that date comes back.
  return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

bool IsUnchanged(std::time_t modifiedAt, const HttpHeaders& headers) {
  const auto since = FindHeader(headers, "If-Modified-Since");
  std::tm time{};
  // A missing or unreadable date counts as changed, so the file is sent in full. The date is GMT,
  // hence timegm and not mktime.
  return since && strptime(since->c_str(), HTTP_DATE, &time) && modifiedAt <= timegm(&time);
}

}  // namespace

HttpResponse ServeFile(const std::filesystem::path& content, const std::string& path, const HttpHeaders& headers) {
  if (!IsPublic(path)) return {.status = 404};
  const std::filesystem::path file = content / path.substr(1);
  std::error_code error;
  // The overload with an error code returns false for a missing file instead of throwing, which
  // leads to the 404.
  if (!std::filesystem::is_regular_file(file, error)) return {.status = 404};

  const std::time_t modifiedAt = ModifiedAt(file);
  if (IsUnchanged(modifiedAt, headers)) return {.status = 304};
  return {.status = 200,
          .headers = {{"Last-Modified", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(modifiedAt))}},
          .body = Files::Read(file).value()};
}

}  // namespace VL::Sandbox
