#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Singleton.h"
#include "engine/core/Callback.h"
#include "master/MasterData.h"

namespace VL {
namespace DB {

// The client's master data: keeps the tables up to date with the file server and cached on the device.
// The lookups are those of `MasterData`.
class DBManager : public MasterData, public Object, public Singleton<DBManager> {
 public:
  // Finds the tables that are newer on the server. Answers whether there are any; without the server's list, all are.
  void CheckTimestamp(Action<bool> onChecked);
  // Opens every table, fetching what is missing or outdated. Completes even when it fails: see `IsError`.
  void LoadAll(Action<> onCompleted = {});
  // Opens the tables that a screen needs; when none must be fetched it completes before it returns. It completes only
  // once they are all open, and is refused while the store is busy.
  void Load(std::vector<DBNames> tables, Action<> onCompleted = {});

  // Deletes the preferences and every cache, and closes the tables.
  void CacheClear();

  // Read from the cache, because the title screen shows before anything is loaded.
  std::vector<StructTitlePic> GetTitlePic_Available(DateTime now) const;

  // A load or a check is under way, so another would be refused.
  bool IsBusy() const { return _isBusy; }
  bool IsLoading() const { return _isLoading; }
  bool IsError() const { return _isError; }
  // Of the download that is running, 0 to 1.
  float ProgressValue() const { return _progressValue; }
  // How many tables of how many the load has taken up.
  int ProgressCnt() const { return _progressCnt; }
  int ProgressMax() const { return _progressMax; }
  // The names that the last check found newer on the server.
  const std::vector<std::string>& DownloadList() const { return _downloadList; }

  // A `Load` has begun or ceased to wait for a download. Its screen has no data meanwhile, and must take no touches.
  Action<bool> onLoadWaiting;
  // Asks the player what to do about a failed `Load`; calling `retry` tries it again.
  Action<Action<> /*retry*/> onLoadFailed;
  // Clears the caches of the levels above: the banners and the downloaded assets.
  Action<> onCacheClear;

 private:
  Task CoCheckTimestamp(Action<bool> onChecked);
  Task CoLoad(std::vector<DBNames> tables, Action<> onEnded);
  Task CoDownload(std::string url, std::optional<std::string>* body);
  void Begin(Task task);
  void SetWaiting(bool isWaiting);
  void ReadTimestampList(std::string_view text);
  void ListForDownload(std::string_view name);
  bool OpenWithoutDownload(DBNames table);
  void AcceptDownload(DBNames table, const std::string& bytes);
  void OnUnreadable(DBNames table) const override;

  TaskHandle _coLoad;
  bool _isBusy = false;
  bool _isLoading = false;
  bool _isWaiting = false;
  bool _isError = false;
  float _progressValue = 0;
  int _progressCnt = 0;
  int _progressMax = 0;
  std::vector<std::string> _downloadList;
  // The listed tables that have not arrived yet.
  std::set<DBNames> _outdated;
  // While the cache holds an old version of one of these, the stored time must not move past it.
  std::set<DBNames> _unsaved;
  std::optional<DateTime> _latestTimestamp;
};

}  // namespace DB

using DB::DBManager;

}  // namespace VL
