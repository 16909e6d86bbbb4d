/*
 * Brings the master tables from the cache or the server into memory. CheckTimestamp compares the
 * server's list with the stored time and marks newer tables as outdated; LoadAll or Load then
 * opens each table, downloading those that are outdated, uncached or damaged. One task runs at a
 * time, started through Begin, and the progress, error and busy fields belong to it. The stored
 * time moves on only after a full load, so an interrupted update is found again by the next check.
 */
#include "master/DBManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "base/Constants.h"
#include "base/Log.h"
#include "engine/core/Engine.h"
#include "engine/http/Http.h"
#include "master/MasterCache.h"
#include "master/MasterTableFile.h"
#include "master/TimestampList.h"
#include "platform/Device.h"

namespace VL::DB {
namespace {

constexpr double TIME_OUT_LIMIT = 10.0;
constexpr char TIMESTAMP_KEY[] = "db_timestamp";

DateTime StoredTimestamp() {
  // With nothing stored, this early date makes practically any listed table count as newer.
  return TimestampList::ParseTime(Device::Inst().Prefs().GetString(TIMESTAMP_KEY)).value_or(DateTime(1900, 1, 1));
}

void StoreTimestamp(DateTime time) {
  Device::Inst().Prefs().SetString(TIMESTAMP_KEY, TimestampList::FormatTime(time));
  Device::Inst().Prefs().Save();
}

// Null for a damaged file.
std::unique_ptr<MasterTableFile> TryOpen(DBNames table, std::string bytes) {
  try {
    auto file = MasterTableFile::Open(table, std::move(bytes));
    // Verifying here turns damage into a null result at once instead of an error in a later
    // lookup.
    file->Verify();
    return file;
  } catch (const MasterDataError& error) {
    LogError(fmt::format("{}: {}", NameOf(table), error.what()));
    return nullptr;
  }
}

bool IsAvailable(const StructTitlePic& picture, DateTime now) {
  const auto begin = picture.begin_at.empty() ? DateTime::MinValue() : DateTime::TryParse(picture.begin_at);
  const auto end = picture.end_at.empty() ? DateTime::MaxValue() : DateTime::TryParse(picture.end_at);
  // The begin is included and the end is not: a picture that ends at 12:00 is gone at 12:00 sharp.
  // An empty time leaves that side open, while an unreadable one rules the picture out.
  return begin && end && *begin <= now && now < *end;
}

}  // namespace

void DBManager::CheckTimestamp(Action<bool> onChecked) {
  _isLoading = false;
  Begin(CoCheckTimestamp(std::move(onChecked)));
}

void DBManager::LoadAll(Action<> onCompleted) {
  _isLoading = true;
  Begin(CoLoad(AllDBNames(), {this, [this, onCompleted] {
                                // If a table failed or could not be saved, the old time stays, so
                                // the next check lists the newer tables again. The completion runs
                                // either way.
                                if (!_isError && _unsaved.empty() && _latestTimestamp)
                                  StoreTimestamp(*_latestTimestamp);
                                onCompleted();
                              }}));
}

void DBManager::Load(std::vector<DBNames> tables, Action<> onCompleted) {
  // A refused call never runs its completion.
  if (_isBusy) return LogError("already processing.");
  _isLoading = true;
  Begin(CoLoad(tables, {this, [this, tables, onCompleted] {
                          if (!_isError) return onCompleted();
                          // The retry repeats the same list, but tables that were opened before
                          // the failure are skipped.
                          onLoadFailed({this, [this, tables, onCompleted] { Load(tables, onCompleted); }});
                        }}));
  // A load that needed no download has already ended and cleared the flag, so the waiting display
  // does not appear. If its completion began another load, the flag speaks for that one.
  SetWaiting(_isLoading);
}

void DBManager::SetWaiting(bool isWaiting) {
  if (std::exchange(_isWaiting, isWaiting) != isWaiting) onLoadWaiting(isWaiting);
}

void DBManager::Begin(Task task) {
  // A load that an abandoned screen left running must not share the counters with this one.
  if (_isBusy) _coLoad.Stop();
  // A stopped task never reaches its own call that ends the waiting.
  SetWaiting(false);
  // Set before the task starts, because the task may finish at once and clear it.
  _isBusy = true;
  // A task that needs no download has ended by now, and its completion may have begun the next.
  if (const TaskHandle started = StartTask(std::move(task))) _coLoad = started;
}

Task DBManager::CoCheckTimestamp(Action<bool> onChecked) {
  _latestTimestamp = StoredTimestamp();
  _downloadList.clear();
  _outdated.clear();
  std::optional<std::string> list;
  co_await CoDownload(Constants::MasterURL() + TimestampList::FILE_NAME, &list);
  if (list) {
    ReadTimestampList(*list);
  } else {
    // Without the list, nothing shows which tables are current, so all of them are fetched. The
    // latest time stays at the stored one.
    for (const DBNames table : AllDBNames()) ListForDownload(NameOf(table));
  }
  _isBusy = false;
  onChecked(!_downloadList.empty());
}

void DBManager::ReadTimestampList(std::string_view text) {
  // Kept apart because the latest time moves during the loop. With the 5th stored and entries of
  // the 9th and then the 7th, both are listed and the latest ends at the 9th.
  const DateTime stored = *_latestTimestamp;
  for (const auto& [name, time] : TimestampList::Parse(text)) {
    if (time <= stored) continue;
    ListForDownload(name);
    _latestTimestamp = std::max(*_latestTimestamp, time);
  }
}

void DBManager::ListForDownload(std::string_view name) {
  _downloadList.emplace_back(name);
  // An unknown name still counts as something to download, but marks no table.
  if (const auto table = FindDBName(name)) _outdated.insert(*table);
}

Task DBManager::CoLoad(std::vector<DBNames> tables, Action<> onEnded) {
  _isError = false;
  _progressCnt = 0;
  _progressMax = static_cast<int>(tables.size());
  for (const DBNames table : tables) {
    ++_progressCnt;
    if (OpenWithoutDownload(table)) continue;
    std::optional<std::string> bytes;
    co_await CoDownload(Constants::MasterURL() + FileNameOf(table), &bytes);
    if (bytes) AcceptDownload(table, *bytes);
    // The first failure ends the load, and the tables opened so far stay open.
    if (_isError) break;
  }
  // Cleared before the completion runs, since that may call Load, which refuses while busy.
  _isBusy = _isLoading = false;
  SetWaiting(false);
  onEnded();
}

bool DBManager::OpenWithoutDownload(DBNames table) {
  // Checked first, so that a newer version replaces a table even if it is open or cached.
  if (_outdated.contains(table)) return false;
  if (IsLoaded(table)) return true;
  auto cached = MasterCache::LoadDB(table);
  auto file = cached ? TryOpen(table, std::move(*cached)) : nullptr;
  if (!file) return false;
  Adopt(table, std::move(file));
  return true;
}

void DBManager::AcceptDownload(DBNames table, const std::string& bytes) {
  auto file = TryOpen(table, bytes);
  if (!file) {
    // A damaged download counts as a failed load, just like a broken transfer.
    _isError = true;
    return;
  }
  Adopt(table, std::move(file));
  _outdated.erase(table);
  _unsaved.erase(table);
  // The table is usable now even if saving fails. Remembering it keeps LoadAll from storing the
  // new time, which would leave an old or absent copy counted as current.
  if (!MasterCache::SaveDB(table, bytes)) _unsaved.insert(table);
}

// The body is written only on success, so the caller recognises a failure by its empty optional.
// That optional must live until the task ends.
Task DBManager::CoDownload(std::string url, std::optional<std::string>* body) {
  const auto transfer = Http::Inst().Get(url);
  _progressValue = transfer->Progress();
  // Bytes, not the share: the share stands still throughout a reply that announces no length.
  std::int64_t received = transfer->ReceivedSize();
  double lastMoved = Engine::Inst().RealTime();
  // The limit counts from the last bytes received, not from the start: a slow transfer may take
  // minutes, but more than ten seconds of silence end it.
  while (!transfer->IsDone() && Engine::Inst().RealTime() - lastMoved <= TIME_OUT_LIMIT) {
    co_await NextFrame();
    _progressValue = transfer->Progress();
    if (std::exchange(received, transfer->ReceivedSize()) != transfer->ReceivedSize())
      lastMoved = Engine::Inst().RealTime();
  }
  if (transfer->IsDone() && !transfer->HasError()) {
    Log("success:" + url);
    *body = transfer->TakeBody();
  } else {
    _isError = true;
    LogError((transfer->IsDone() ? "error:" : "timeout:") + url);
  }
}

// Without its cached copy the table is fetched at the next start.
void DBManager::OnUnreadable(DBNames table) const { MasterCache::Remove(table); }

void DBManager::CacheClear() {
  // This also deletes the stored time, so the next check starts again from the early default date.
  Device::Inst().Prefs().DeleteAll();
  Device::Inst().Prefs().Save();
  onCacheClear();
  // The open tables are forgotten all the same: the next load would otherwise skip them as fetched.
  if (!MasterCache::Clear()) LogError("called");
  CloseAll();
}

std::vector<StructTitlePic> DBManager::GetTitlePic_Available(DateTime now) const {
  std::vector<StructTitlePic> available;
  auto cached = MasterCache::LoadDB(DBNames::m_title_pic);
  if (!cached) return available;
  try {
    // A separate, temporary set of data reads the cached file, so this works before any load and
    // leaves the open tables alone.
    MasterData pictures;
    pictures.Open(DBNames::m_title_pic, std::move(*cached));
    for (const StructTitlePic* picture : pictures.All<DBNames::m_title_pic>()) {
      // Copied, because the records belong to the temporary data, which is gone when the block
      // ends.
      if (IsAvailable(*picture, now)) available.push_back(*picture);
    }
  } catch (const MasterDataError&) {
    LogError("load error");
  }
  return available;
}

}  // namespace VL::DB
