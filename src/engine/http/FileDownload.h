#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/http/HttpTransfer.h"

namespace VL {

/// Downloads a URL into a file. The file is replaced only by a whole, successful reply; destroying the download
/// cancels it and leaves nothing behind.
class FileDownload {
 public:
  FileDownload(std::string url, std::filesystem::path target);
  ~FileDownload();
  FileDownload(const FileDownload&) = delete;
  FileDownload& operator=(const FileDownload&) = delete;

  /// Writes out what has arrived. Call it once a frame; true when the download has ended, well or not.
  bool Poll();

  /// Empty unless the transfer or the disk failed.
  const std::string& Error() const { return _error; }
  /// For progress and sizes.
  const HttpTransfer& Transfer() const { return *_transfer; }

 private:
  void Conclude();

  std::shared_ptr<HttpTransfer> _transfer;
  std::filesystem::path _target;
  std::filesystem::path _partial;
  std::ofstream _stream;
  std::string _error;
  bool _isDone = false;
};

}  // namespace VL
