#include <zip.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <list>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>

#include "assets/AssetInfo.h"
#include "assets/AssetPaths.h"
#include "base/Constants.h"
#include "base/DateTime.h"
#include "base/Digest.h"
#include "tools/pack/Publisher.h"

namespace VL::Pack {
namespace {

namespace fs = std::filesystem;

/// Every entry carries the same date, so that the same files give the same package.
constexpr std::time_t ENTRY_DATE = 946'728'000;

/// The files of one package, by their names inside it.
using Package = std::map<std::string, fs::path>;

fs::path PackageFolder(const Publisher& publisher) {
  return publisher.Content() / "data" / Constants::ASSET_VERSION / "Android";
}

/// What the earlier steps have made for download, and the sample game's own templates.
std::map<std::string, Package> GroupAssets(const Publisher& publisher) {
  std::map<std::string, Package> packages;
  const auto addAll = [&](const fs::path& folder, std::string_view extension) {
    for (const fs::path& file : ListFiles(folder, extension)) {
      const fs::path relative = file.lexically_relative(folder);
      const std::string name = AssetPaths::GetAssetPath(fs::path(relative).replace_extension().generic_string());
      if (name.empty())
        throw std::runtime_error(relative.string() + " is neither built in nor in any package's folder");
      packages[name][AssetPaths::GetEntryName(relative.generic_string())] = file;
    }
  };
  addAll(publisher.Staging() / "assets", "");
  addAll(publisher.Source() / "sandbox/content/assets", ".xml");
  return packages;
}

void WriteZip(const fs::path& file, const Package& package) {
  int error = 0;
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error),
                                                         &zip_discard);
  if (!archive) {
    // Opening a new archive has been seen to fail once and then work: try a second time, and then say why.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    archive.reset(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error));
  }
  if (!archive) {
    zip_error_t reason;
    zip_error_init_with_code(&reason, error);
    const std::string text = zip_error_strerror(&reason);
    zip_error_fini(&reason);
    throw std::runtime_error("cannot write " + file.string() + ": " + text);
  }
  std::list<std::string> contents;
  for (const auto& [name, source] : package) {
    const std::string& bytes = contents.emplace_back(ReadFile(source));
    const auto index =
        zip_file_add(archive.get(), name.c_str(), zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0), 0);
    if (index < 0) throw std::runtime_error(zip_strerror(archive.get()));
    const bool isCompressed = name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".ogg");
    zip_set_file_compression(archive.get(), index, isCompressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    zip_file_set_mtime(archive.get(), index, ENTRY_DATE, 0);
  }
  if (zip_close(archive.get()) != 0) throw std::runtime_error(zip_strerror(archive.get()));
  static_cast<void>(archive.release());
}

void PublishPackages(Publisher& publisher) {
  for (const auto& [name, package] : GroupAssets(publisher)) {
    Job job{.name = name, .run = [file = PackageFolder(publisher) / name, package](Outputs& outputs) {
              WriteZip(outputs.Claim(file), package);
            }};
    for (const auto& [entry, source] : package) job.inputs.push_back(source);
    publisher.Add(std::move(job));
  }
}

std::int64_t NewestVersion(const AssetInfo& list) {
  std::int64_t newest = 0;
  for (const auto& [name, entry] : list.GetInfo()) newest = std::max(newest, entry.ver);
  return newest;
}

/// A package keeps its version until its bytes change, and one that is gone stays listed as removed. A new version
/// is the time, so that it is above all earlier ones even after the build folder has been deleted.
void Revise(AssetInfo& list, const std::vector<fs::path>& packages) {
  const std::time_t now = std::time(nullptr);
  const std::int64_t version = std::max<std::int64_t>(NewestVersion(list) + 1, now);
  const std::int64_t ticks = DateTime::FromUnixSeconds(now).Ticks();
  for (const auto& entry : list.GetNewVersion(0)) {
    const bool isGone =
        std::ranges::none_of(packages, [&](const fs::path& file) { return file.filename() == entry.file; });
    if (isGone && !entry.IsRemoved()) list.Set(version, entry.file, AssetInfo::AssetParam::REMOVED, "", ticks);
  }
  for (const fs::path& file : packages) {
    const std::string bytes = ReadFile(file), hash = Digest::Md5(bytes), name = file.filename();
    const auto* listed = list.Get(name);
    if (!listed || listed->hash != hash) list.Set(version, name, std::ssize(bytes), hash, ticks);
  }
}

void PublishLists(Publisher& publisher) {
  const fs::path folder = PackageFolder(publisher);
  std::vector<fs::path> packages;
  for (const auto& [name, package] : GroupAssets(publisher)) packages.push_back(folder / name);
  publisher.Add({.name = "lists", .inputs = packages, .run = [folder, packages](Outputs& outputs) {
                   AssetInfo list = AssetInfo::ParseFile(folder / AssetPaths::BUILD_GROUP_PATH);
                   Revise(list, packages);
                   outputs.Write(folder / AssetPaths::BUILD_GROUP_PATH, list.ToText());
                   outputs.Write(folder / AssetPaths::VERSION_PATH, std::to_string(NewestVersion(list)) + '\n');
                 }});
}

const StepRegistrar PACKAGES("packages", Stage::PACKAGES, PublishPackages);
const StepRegistrar LISTS("version lists", Stage::PACKAGES, PublishLists);

}  // namespace
}  // namespace VL::Pack
