/*
 * Brings the packages on the device up to the server's version, with one task at a time started
 * through Run. CheckVersion must come first, as PlanWork compares each package with the client
 * version read there; CheckNewData then fills _updateInfo, and LoadAll works through it. The
 * downloaders draw entries from that list through the shared cursor _progressCnt. An error ends
 * the loop, and the overall version is stored only after a run without one, so a broken run is
 * taken up again later.
 */
#include "assets/AssetUpdate.h"

#include "assets/AssetPaths.h"
#include "assets/PackageFolder.h"
#include "base/Constants.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/draw/Sprites.h"
#include "engine/http/Http.h"
#include "platform/Device.h"

namespace VL {
namespace {

/// The asset version whose packages are all on the device. Each package's own version is kept under its name.
constexpr std::string_view VERSION_KEY = "data_version";

Preferences& Prefs() { return Device::Inst().Prefs(); }

}  // namespace

bool AssetUpdate::HasDownloaded() { return Prefs().HasKey(VERSION_KEY); }

void AssetUpdate::CheckVersion(Action<bool> callback) {
  // A missing or unreadable version becomes -1, so that even packages of version 0 count as new.
  _clientAssetVersion = Strings::TryParseLong(Prefs().GetString(VERSION_KEY)).value_or(-1);
  const auto compare = [this, callback](const std::optional<std::string>& text) {
    const auto version = Strings::TryParseLong(text.value_or(""));
    _isError = !version;
    // After a failure the server version known before stays in place.
    if (version) _serverAssetVersion = *version;
    callback(_isError || _clientAssetVersion < _serverAssetVersion);
  };
  Run(FetchList(AssetPaths::VERSION_PATH, {this, compare}));
}

void AssetUpdate::CheckNewData(Action<bool> callback) {
  const auto plan = [this, callback](const std::optional<std::string>& text) {
    const auto groupInfo = text ? AssetInfo::Parse(*text) : std::nullopt;
    _isError = !groupInfo;
    // Without a readable list the earlier plan is left untouched.
    if (groupInfo) PlanWork(*groupInfo);
    callback(!_isError);
  };
  Run(FetchList(AssetPaths::BUILD_GROUP_PATH, {this, plan}));
}

void AssetUpdate::LoadAll() {
  // Cleared first, because the loop in LoadPackages does not start while an error is set.
  _isError = false;
  if (IsNeeded()) {
    Run(LoadPackages());
  } else {
    StoreVersion();
  }
}

std::int64_t AssetUpdate::FullSize() const {
  std::int64_t bytes = 0;
  // Summed in bytes and divided once at the end, so that small packages are not each rounded down
  // to 0.
  for (const AssetParam& entry : _updateInfo) bytes += entry.size;
  return bytes / Constants::MEGA_BYTES;
}

void AssetUpdate::Run(Task task) {
  // The old task is stopped before its downloaders are replaced. The flag is reset here too, since
  // a stopped task never reaches its own reset.
  _coLoad.Stop();
  _downloader = {};
  _isLoading = false;
  _coLoad = StartTask(std::move(task));
}

// The name is taken by value because the task outlives the caller's string once it waits for a
// frame.
Task AssetUpdate::FetchList(std::string name, Action<const std::optional<std::string>&> onFetched) {
  const std::string url = Constants::DataURLPlatform() + name;
  const auto transfer = Http::Inst().Get(url);
  for (StallWatch watch; !transfer->IsDone() && !watch.HasStalled(*transfer);) co_await NextFrame();
  // The wait also ends on a stall, so a transfer that is still not done here has timed out.
  if (transfer->IsDone() && !transfer->HasError()) {
    Log("success:" + url);
    onFetched(transfer->TakeBody());
  } else {
    LogError((transfer->IsDone() ? "error:" : "timeout:") + url);
    onFetched(std::nullopt);
  }
}

void AssetUpdate::PlanWork(const AssetInfo& groupInfo) {
  _updateInfo.clear();
  _progressCnt = 0;
  _needsRepair = false;
  for (const auto& [name, entry] : groupInfo.GetInfo()) {
    // With client version 5, an entry of version 7 is new. One of version 4 is queued only if its
    // file is gone and it is not marked as removed; it then sets _needsRepair, so that IsNeeded
    // holds even when the versions are equal.
    const bool isNew = entry.ver > _clientAssetVersion;
    const bool isLost = !isNew && !entry.IsRemoved() && !_packages.Has(name);
    if (isNew || isLost) _updateInfo.push_back(entry);
    _needsRepair |= isLost;
    _packages.Close(name);
  }
}

Task AssetUpdate::LoadPackages() {
  _isLoading = true;
  _progressCnt = 0;
  for (bool isBusy = true; isBusy && !_isError;) {
    isBusy = false;
    // The |= does not short-circuit, so each downloader is tended in each round.
    for (AssetDownloader& downloader : _downloader) isBusy |= Tend(downloader);
    co_await NextFrame();
  }
  // After an error this also drops the transfers still under way.
  _downloader = {};
  _isLoading = false;
  Sprites::Inst().Forget();
  Device::Inst().WriteLog(_isError ? "IsError:True" : "IsError:False");
  if (!_isError) StoreVersion();
}

bool AssetUpdate::Tend(AssetDownloader& downloader) {
  // Once an error is set, idle downloaders get no further entry.
  if (downloader.GetState() == AssetDownloader::State::Standby) return !_isError && StartNext(downloader);
  downloader.Poll();
  _progressValue = downloader.Progress();
  if (downloader.GetState() == AssetDownloader::State::Finished) Conclude(downloader);
  // Still busy after finishing, so that the next round comes and can hand it another entry.
  return true;
}

// Removed and already held entries are dealt with on the spot, so one call may pass several before
// a download starts. The key is the index in _updateInfo, which must stay unchanged until Conclude
// has looked the entry up.
bool AssetUpdate::StartNext(AssetDownloader& downloader) {
  while (_progressCnt < ProgressMax()) {
    const int key = _progressCnt++;
    const AssetParam& entry = _updateInfo[key];
    if (entry.IsRemoved()) {
      _packages.Delete(entry.file);
    } else if (!IsHeld(entry)) {
      downloader.Load(key, Constants::DataURLPlatform() + entry.file, _packages.FileOf(entry.file));
      return true;
    }
  }
  return false;
}

void AssetUpdate::Conclude(AssetDownloader& downloader) {
  const AssetDownloader::Error error = downloader.GetError();
  const AssetParam& entry = _updateInfo[downloader.Key()];
  _packages.Close(entry.file);
  if (error == AssetDownloader::Error::None) {
    // Saved at once, so that the package is not fetched again after a kill.
    Prefs().SetString(entry.file, std::to_string(entry.ver));
    Prefs().Save();
  } else {
    LogError(error == AssetDownloader::Error::TimeOut ? "Timeout" : std::to_string(static_cast<int>(error)));
    _isError = true;
  }
  downloader.Dispose();
}

bool AssetUpdate::IsHeld(const AssetParam& entry) {
  // The recorded version alone is not enough, as the file may have gone since.
  return Prefs().GetString(entry.file) == std::to_string(entry.ver) && _packages.Has(entry.file);
}

void AssetUpdate::StoreVersion() {
  Prefs().SetString(VERSION_KEY, std::to_string(_serverAssetVersion));
  Prefs().Save();
}

}  // namespace VL
