#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetDownloader.h"
#include "assets/AssetInfo.h"
#include "engine/core/Callback.h"

namespace VL {

class PackageFolder;

/// Keeps the downloaded packages in step with the asset server, in three steps: CheckVersion, CheckNewData, LoadAll.
/// Nothing is retried here; a run that failed goes on, when started again, with the packages that are still lacking.
class AssetUpdate : public Object {
 public:
  static constexpr int DOWNLOAD_NUM = 3;

  explicit AssetUpdate(PackageFolder& packages) : _packages(packages) {}

  /// Whether this device has ever completed a download.
  static bool HasDownloaded();

  /// Calls back true when the server has newer assets, and also, with IsError() set, when it could not be asked.
  void CheckVersion(Action<bool> callback);
  /// Fetches the list of packages and works out what to do. Calls back false when the list could not be had.
  void CheckNewData(Action<bool> callback);
  /// After both checks: whether there are newer packages, or ones that have gone missing or bad on the device.
  bool IsNeeded() const { return _clientAssetVersion < _serverAssetVersion || _needsRepair; }
  void LoadAll();

  bool IsLoading() const { return _isLoading; }
  bool IsError() const { return _isError; }
  /// The size of the work in whole MiB.
  std::int64_t FullSize() const;
  /// The entries that have been started, passed over or deleted, out of ProgressMax().
  int ProgressCount() const { return _progressCnt; }
  int ProgressMax() const { return static_cast<int>(_updateInfo.size()); }
  /// Of the current file, 0 to 1.
  float ProgressValue() const { return _progressValue; }

 private:
  using AssetParam = AssetInfo::AssetParam;

  void Run(Task task);
  Task FetchList(std::string name, Action<const std::optional<std::string>&> onFetched);
  void PlanWork(const AssetInfo& groupInfo);
  Task LoadPackages();
  /// False once the downloader has nothing left to do.
  bool Tend(AssetDownloader& downloader);
  bool StartNext(AssetDownloader& downloader);
  void Conclude(AssetDownloader& downloader);
  bool IsHeld(const AssetParam& entry);
  void StoreVersion();

  PackageFolder& _packages;
  std::array<AssetDownloader, DOWNLOAD_NUM> _downloader;
  std::vector<AssetParam> _updateInfo;
  TaskHandle _coLoad;
  std::int64_t _clientAssetVersion = 0;
  std::int64_t _serverAssetVersion = 0;
  int _progressCnt = 0;
  float _progressValue = 0;
  bool _needsRepair = false;
  bool _isLoading = false;
  bool _isError = false;
};

}  // namespace VL
