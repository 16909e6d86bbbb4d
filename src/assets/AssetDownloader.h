#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/http/StallWatch.h"

namespace VL {

class FileDownload;

/// One package transfer at a time.
class AssetDownloader {
 public:
  enum class State { Standby, Running, Finished };
  enum class Error { None, TimeOut, ZeroData, Failed };

  /// `key` is the caller's name for the transfer.
  void Load(int key, std::string url, std::filesystem::path path);
  /// Called once a frame.
  void Poll();
  /// Cancels what is running and stands by.
  void Dispose() { *this = {}; }

  int Key() const { return _key; }
  State GetState() const { return _state; }
  Error GetError() const { return _error; }
  float Progress() const;

 private:
  void Finish(Error error);

  std::shared_ptr<FileDownload> _download;
  StallWatch _stallWatch;
  State _state = State::Standby;
  Error _error = Error::None;
  int _key = 0;
};

}  // namespace VL
