/*
 * Streams a reply into a ".part" file beside the target, and renames it over the target once the
 * transfer, its length and the disk have all held good.
 */
#include "engine/http/FileDownload.h"

#include "engine/http/Http.h"

namespace VL {

FileDownload::FileDownload(std::string url, std::filesystem::path target)
    : _transfer(Http::Inst().Get(std::move(url))),
      _target(std::move(target)),
      _partial(_target.string() + ".part"),
      _stream(_partial, std::ios::binary) {}

FileDownload::~FileDownload() {
  std::error_code ignored;
  std::filesystem::remove(_partial, ignored);
}

bool FileDownload::Poll() {
  if (_isDone) return true;
  _stream << _transfer->TakeBody();
  if (_transfer->IsDone()) Conclude();
  return _isDone;
}

void FileDownload::Conclude() {
  _isDone = true;
  // Closing flushes the last bytes, so a full disk may show only now; it has to come before the
  // fail() check and the rename.
  _stream.close();
  if (_transfer->HasError()) {
    _error = _transfer->Error();
  } else if (_transfer->ReceivedSize() < _transfer->AnnouncedSize().value_or(0)) {
    _error = "the reply was cut short";
  } else if (_stream.fail()) {
    _error = "cannot write " + _partial.string();
  } else {
    std::error_code failure;
    std::filesystem::rename(_partial, _target, failure);
    if (failure) _error = failure.message();
  }
}

}  // namespace VL
